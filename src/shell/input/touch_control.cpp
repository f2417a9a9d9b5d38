/*
 * Tests touches against vertical bands of the screen and shows the player where such a band lies.
 * The tests read the engine's touch list afresh on each call and keep no state. The visible band
 * ages by game time, which drives both fades and its removal, and is fitted to the camera again in
 * each lateUpdate.
 */
#include "shell/input/touch_control.h"

#include "engine/camera.h"
#include "engine/curve.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/scene.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kLifeSeconds = 3.5f;
/// Opacity over the seconds of a band's life.
const Curve kBandFade{{{0.5f, 0}, {1, 1}, {1.5f, 1}, {2.5f, 0}}, Curve::Shape::linear};
// The arrow outlasts its band: at 2 seconds the band is at half opacity and the arrow still at
// full, and at 3 seconds the arrow is at half.
const Curve kArrowFade{{{0.5f, 0}, {1, 1}, {2.5f, 1}, {kLifeSeconds, 0}}, Curve::Shape::linear};

/// In front of the play, behind the interface.
constexpr float kBandDepth = -6.8f;
constexpr float kArrowScale = 1.8f;

bool isInBand(const Touch& touch, float start, float end) {
    // Both comparisons are strict. On a screen 800 wide, a touch at x 400 is neither in the band 0
    // to 0.5 nor in 0.5 to 1.
    return touch.position.x > Screen::width() * start && touch.position.x < Screen::width() * end;
}

}  // namespace

bool TouchControl::TouchDownInRegion(float start, float end) {
    return std::ranges::any_of(Input::touches(), [=](const Touch& touch) {
        return touch.phase == Touch::Phase::began && isInBand(touch, start, end);
    });
}

bool TouchControl::TouchInRegion(float start, float end) {
    return std::ranges::any_of(Input::touches(), [=](const Touch& touch) { return isInBand(touch, start, end); });
}

void OnScreenButton::lateUpdate() {
    age_ += Time::deltaTime();
    // The object lasts until the end of the frame, so the lines below can still use its sprites.
    if (age_ > kLifeSeconds) object().destroy();

    Sprite& band = object().get<Sprite>();
    SetAlpha(band, kBandFade.evaluate(age_));
    SetAlpha(*arrow, kArrowFade.evaluate(age_));

    const Camera& camera = Camera::main();
    // Twice the half size is the whole view. A band from 0.5 to 1 gets half the width and the full
    // height, with its centre at 0.75.
    band.size = camera.halfSize() * 2 * Vec2{bandEnd - bandStart, 1};
    SetPos(object(), camera.viewportToWorld({(bandStart + bandEnd) / 2, 0.5f}));
}

Object& addOnScreenButton(Scene& scene, float start, float end, float arrowDegrees) {
    Object& band = scene.add("touch band", {0, 0, kBandDepth}).with<Sprite>("ui/touchBand", Vec2{1, 1});
    // A child of the band, so it moves and goes with it, and slightly nearer the camera so that it
    // is drawn over it. The band grows by sprite size, not by scale, which leaves the arrow
    // unstretched.
    Object& arrow = band.add("arrow", {0, 0, -0.1f}).rotated(arrowDegrees).scaled(kArrowScale);
    return band.with<OnScreenButton>(start, end, arrow.attach<Sprite>("ui/arrowWhite"));
}

}  // namespace mire
