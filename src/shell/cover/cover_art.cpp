/*
 * Builds the cover for a change of scene: a patterned sheet, two kinds of hole in it, a loading
 * label and a tip. The sheet's group draws only outside masks, which is what makes the masks into
 * holes. buildTransition puts the parts under one root and hands the holes, label and tip to the
 * TransitionObject there, along with its shapes and curves. The label and the tip start inactive
 * and transparent, and SoftArrival fades each in once it is active.
 */
#include "shell/cover/cover_art.h"

#include "engine/draw/fill.h"
#include "engine/draw/sprite_mask.h"
#include "shell/cover/transition_object.h"
#include "shell/cover/tutorial_text.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

// An index into zoomMasks, counted from 0, so it must change with the order of that list.
constexpr int kFlyMask = 6;

class DriftingPattern : public Behaviour {
public:
    void update() override { object().get<Sprite>().scroll += kSpeed * Time::unscaledDeltaTime(); }

private:
    static constexpr Vec2 kSpeed{0.35f, 0.2f};
};

/// Fades its `TintGroup` in, so that the label of a load that is over in a few frames never flashes.
class SoftArrival : public Behaviour {
public:
    void lateUpdate() override {
        age_ += Time::unscaledDeltaTime();
        // Halfway at 0.13 seconds. The age is never set back, so a second activation does not
        // repeat the fade, and an alpha set elsewhere is overwritten in each frame.
        object().get<TintGroup>().color.a = inverseLerp(kFromSeconds, kToSeconds, age_);
    }

private:
    static constexpr float kFromSeconds = 0.06f, kToSeconds = 0.2f;

    float age_ = 0;
};

Object& addZoomHole(Object& root) {
    Object& hole = root.add("mask", {0, 0, Depth::kLayer}).with<SpriteMask>();
    // Once all three share a shape, yellow fills the band from 1 to 1.07 times the hole's size and
    // ink the band from there to 1.1. As children, both scale with the hole.
    hole.add("outline").scaled(1.1f).with<Sprite>(Image(), kInk);
    hole.add("rim").scaled(1.07f).with<Sprite>(Image(), Palette::kYellow);
    return hole;
}

Object& addWipeHole(Object& root) {
    Object& hole = root.add("wipeMask", {0, 0, Depth::kLayer}).with<SpriteMask>("ui/pixel", kWholeView);
    for (const float side : {-1.f, 1.f}) {
        // Each strip is centred on an edge, so half of it lies outside the hole: 0.32 of ink, of
        // which the yellow covers 0.25.
        const float edge = side * kWholeView.x / 2;
        hole.add("outline", {edge, 0}).with<Fill>(Vec2{0.64f, kWholeView.y}, kInk);
        hole.add("rim", {edge, 0}).with<Fill>(Vec2{0.5f, kWholeView.y}, Palette::kYellow);
    }
    return hole;
}

Object& addLoadingLabel(Object& root) {
    Object& loading = root.add("loadingText", {0, 0.4f, 2 * Depth::kLayer});
    loading.with<TintGroup>(Color{}.withAlpha(0)).with<SoftArrival>();
    loading.add("shadow", {0, 0.62f}).with<Sprite>("ui/shadow", Vec2{2, 0.45f});
    loading.add("egg", {0, 0.62f})
        .rotated(12)
        .with<Sprite>("transition/egg")
        .with<Animate>(Tween::bounce(0.35f).rotationFrom(-12).inRealTime());
    addLabel(loading, "label", {0, -0.25f}, Word::loading, outlinedText(0.7f, {8, 1}));
    return loading.inactive();
}

Object& addTip(Object& root) {
    Object& tip = root.add("tutorialText", {0, -1.9f, 2 * Depth::kLayer});
    tip.with<TintGroup>(Color{}.withAlpha(0)).with<SoftArrival>().with<TutorialText>();
    Object& card = addCard(tip, "card", {}, {11, 1.9f});
    addIcon(card, "icon", {-4.65f, 0}, "ui/star", 0.9f);
    // Centred at 0.55 and 9 wide, the text starts at -3.95, clear of the icon, which ends at -4.2.
    addLabel(card, "tip", {0.55f, 0}, {}, bodyText({9, 1.5f}, TextSize::kButton));
    return tip.inactive();
}

void buildTransition(Object& root) {
    addCoverSheet(root);
    auto& transition = root.attach<TransitionObject>();
    transition.mask = addZoomHole(root);
    transition.wipeMask = addWipeHole(root);
    transition.loadingText = addLoadingLabel(root);
    transition.tutorialText = addTip(root);
    transition.zoomMasks = {
        {"transition/circle", 5.4f},       {"transition/shop", 11, 14, -24},   {"transition/training", 11, -60, 110},
        {"transition/salon", 11, -10, 16}, {"transition/battle", 11, 12, -20}, {"transition/wonder", 11, 0, -100},
        {"transition/fly", 11, -6, 10},
    };
    transition.zoomInMask = transition.zoomOutMask = kFlyMask;
    // Both linger where the hole is small enough for its shape to be seen.
    transition.zoomAnimation = {{0, 0}, {0.42f, 0.84f}, {0.75f, 0.89f}, {1, 1}};
    // From 0.22 to 0.45 of the time it covers only 0.06 of the way, and the remaining 0.82 comes
    // after that.
    transition.zoomOutAnimation = {{0, 0}, {0.22f, 0.12f}, {0.45f, 0.18f}, {1, 1}};
}

}  // namespace

void addCoverSheet(Object& root) {
    root.with<MaskGroup>(Masking::outside);
    root.add("cover").with<Fill>(kWholeView, Color::hex(0x3a93a6), kCoverColor);
    root.add("pattern").with<Sprite>("transition/pattern", kWholeView, DrawMode::tiled).with<DriftingPattern>();
}

Template transitionTemplate() { return {"IntroTransition", buildTransition}; }

}  // namespace mire
