#include "shell/save_notice.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/system/prefs.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/gauges.h"
#include "shell/widgets/hud.h"
#include "shell/widgets/panel.h"

namespace mire {
namespace {

/// Nearer than the cover, since a save that fails at a change of scene fails while the view is covered.
constexpr float kNoticeDepth = 0.8f;
constexpr Vec2 kCardSize{8.4f, 1.8f};
constexpr float kTopGap = 0.2f, kPadding = 0.3f, kIconSide = 1, kIconGap = 0.25f;
constexpr float kTitleHeight = 0.5f, kTextHeight = 0.8f, kLineGap = 0.05f;
constexpr float kSlideSeconds = 0.35f;

/// 0 hidden above the view, 1 in place, with a small overshoot on the way in.
float shownFraction(float age) {
    const float in = std::min(age / kSlideSeconds, 1.f), out = (SaveNotice::kShownSeconds - age) / kSlideSeconds;
    constexpr float kOvershoot = 1.7f;
    const float rise = 1 + (kOvershoot + 1) * std::pow(in - 1, 3.f) + kOvershoot * std::pow(in - 1, 2.f);
    return std::clamp(std::min(rise, out), 0.f, 1.2f);
}

}  // namespace

void SaveNotice::awake() {
    instance = this;
    object().keepAcrossScenes();
}

void SaveNotice::lateUpdate() {
    if (!Prefs::failing()) {
        told_ = false;
    } else if (!told_) {
        told_ = true;
        age_ = 0;
    }
    if (age_ >= kShownSeconds) {
        if (banner_) banner_->destroy();
        return;
    }
    // The banner lies on the scene's camera, so a new scene needs one of its own.
    if (!banner_) build();
    place();
    age_ += Time::unscaledDeltaTime();
}

void SaveNotice::build() {
    Object& banner = Camera::main().object().add("saveNotice", {0, 0, kNoticeDepth});
    banner.setLocalScale({1, 1, Depth::kFlattening});
    Object& card = addCard(banner, "card", {}, kCardSize);
    const float iconX = -kCardSize.x / 2 + kPadding + kIconSide / 2;
    addIcon(card, "icon", {iconX, 0}, "ui/warning", kIconSide);

    const float textLeft = iconX + kIconSide / 2 + kIconGap, textWidth = kCardSize.x / 2 - kPadding - textLeft;
    const float textX = textLeft + textWidth / 2, titleY = kCardSize.y / 2 - kPadding - kTitleHeight / 2;
    const float bodyY = titleY - kTitleHeight / 2 - kLineGap - kTextHeight / 2;
    addLabel(card, "title", {textX, titleY}, Translator::GetTranslation("saveFailedTitle"),
             {.size = TextSize::kBody, .color = Palette::kBad, .align = Align::left, .box = {textWidth, kTitleHeight}});
    addLabel(card, "text", {textX, bodyY}, Translator::GetTranslation("saveFailedText"),
             bodyText({textWidth, kTextHeight}, TextSize::kSmall, Align::left));
    banner_ = banner;
}

void SaveNotice::place() {
    scaleWithCamera(*banner_);
    const float shownY = kInterfaceHalfHeight - kTopGap - kCardSize.y / 2, hiddenY = kInterfaceHalfHeight + kCardSize.y;
    banner_->child("card").setLocalPosition({0, hiddenY + (shownY - hiddenY) * shownFraction(age_)});
}

}  // namespace mire
