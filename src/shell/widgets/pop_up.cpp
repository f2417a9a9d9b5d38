#include "shell/widgets/pop_up.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/curve.h"
#include "engine/draw/fill.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "shell/widgets/button.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

/// Where a pop-up's own object stands; its "layer" reaches forward from there into the pop-ups' band.
constexpr Vec3 kPlaceOnCamera{0, 0, 5};
constexpr float kBounceSeconds = 0.28f, kDimSeconds = 0.15f;
constexpr float kStartScale = 0.6f;
constexpr Vec2 kMessageSize{8, 4.6f};

Object& layerOf(const PopUp& popUp) { return popUp.object().child("layer"); }

/// The distance from the camera at which `opened` is in front of every other open pop-up.
float frontDepth(const PopUp& opened) {
    float depth = Depth::kPopUp;
    for (const Ref<PopUp>& other : scene().findAll<PopUp>()) {
        if (other.get() == &opened || !other->isLive()) continue;
        depth = std::min(depth, kPlaceOnCamera.z + layerOf(*other).localPosition().z - Depth::kPopUpStep);
    }
    return std::max(depth, Depth::kNearestPopUp);
}

Object& addToCamera(std::string name) { return Camera::main().object().add(std::move(name)).inactive(); }

}  // namespace

bool PopUp::anyOpen() { return static_cast<bool>(scene().find<PopUp>()); }

void PopUp::close() {
    object().setActive(false);
    if (disposable) object().destroy();
    if (onClose) onClose();
}

Behaviour::Action PopUp::closer() {
    return [popUp = Ref<PopUp>(this)] { popUp->close(); };
}

void PopUp::onEnable() {
    layerOf(*this).setLocalPosition({0, 0, frontDepth(*this) - kPlaceOnCamera.z});
    age_ = 0;
    holdTime();
    show();
}

void PopUp::onDisable() {
    if (std::exchange(stoppedTime_, false)) Time::timeScale = 1;
}

void PopUp::lateUpdate() {
    // Not in the frame that opened it, so that the key which did so does not close it again.
    const bool settled = age_ > 0;
    age_ += Time::unscaledDeltaTime();
    holdTime();
    show();
    if (settled) takeClosingKey();
}

void PopUp::takeClosingKey() {
    // One press closes one window, even where the one behind comes later in the frame.
    static std::int64_t frameOfLastClose = -1;
    const bool enter = Input::keyDown(Key::enter) || Input::keyDown(Key::keypadEnter);
    if (!((escapeCloses && Input::keyDown(Key::escape)) || (enterCloses && enter))) return;
    if (frameOfLastClose == Time::frameCount() || !isFrontmost()) return;
    frameOfLastClose = Time::frameCount();
    close();
}

bool PopUp::isFrontmost() const {
    const float depth = layerOf(*this).localPosition().z;
    return std::ranges::none_of(scene().findAll<PopUp>(), [&](const Ref<PopUp>& other) {
        return other.get() != this && other->isLive() && other->isOpen() && layerOf(*other).localPosition().z < depth;
    });
}

// Asked again and again: if what had stopped the game before lets go, it falls to this one to start it again.
void PopUp::holdTime() {
    if (!pauses) return;
    stoppedTime_ = stoppedTime_ || !Time::paused();
    Time::timeScale = 0;
}

void PopUp::show() {
    static const Curve bounce = Curve::overshoot();
    scaleWithCamera(object());
    window().scaled(kStartScale + (1 - kStartScale) * bounce.evaluate(age_ / kBounceSeconds));
    if (const auto dimmer = object().child("layer/dimmer").find<Fill>()) {
        dimmer->color.a = lerp(0, Palette::kDim.a, age_ / kDimSeconds);
    }
}

PopUp& makePopUp(Object& root, const PopUpStyle& style) {
    root.setLocalPosition(kPlaceOnCamera);
    Object& layer = root.add("layer", {0, 0, Depth::kPopUp - kPlaceOnCamera.z});
    layer.setLocalScale({1, 1, Depth::kFlattening});
    Object& dimmer = layer.add("dimmer", {0, 0, 1}).with<ClickArea>(kWholeView);
    if (style.dims) dimmer.with<Fill>(kWholeView, Palette::kDim);
    Object& window = layer.add("window");

    auto& popUp = root.attach<PopUp>();
    popUp.pauses = style.pauses;
    if (style.panel.size != Vec2{}) addPanel(window, "panel", {}, style.panel);
    if (style.closeButton) {
        const Vec2 corner = style.panel.size / 2 - Vec2{0.2f, 0.2f};
        addRoundButton(window, "close", {corner, -1}, "ui/close", ButtonColor::red, popUp.closer());
        popUp.escapeCloses = true;
    }
    return popUp;
}

PopUp& makeMessagePopUp(Object& root, const Caption& title, const Caption& message, Color ribbon) {
    PopUp& popUp = makePopUp(root, {.panel = {kMessageSize, title, ribbon}});
    addLabel(popUp.window(), "message", {0, 0.45f}, message, bodyText({kMessageSize.x - 1, 2.2f}, TextSize::kButton));
    addButton(popUp.window(), "okay", {0, -1.35f}, {.text = Word::okay, .color = ButtonColor::green}, popUp.closer());
    popUp.escapeCloses = popUp.enterCloses = true;
    return popUp;
}

PopUp& addPopUp(std::string name, const PopUpStyle& style) { return makePopUp(addToCamera(std::move(name)), style); }

PopUp& addMessagePopUp(std::string name, const Caption& title, const Caption& message, Color ribbon) {
    return makeMessagePopUp(addToCamera(std::move(name)), title, message, ribbon);
}

}  // namespace mire
