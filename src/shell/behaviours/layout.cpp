/*
 * Fits elements to the view's shape by reading a straight line drawn through two known values. The
 * options methods turn a value wanted at 4:3 into the 9:16 end of that line, and the aligning
 * updates read the line at the present aspect. The side behaviours work instead from the world x
 * of the main camera's edges.
 */
#include "shell/behaviours/layout.h"

#include "engine/camera.h"
#include "engine/draw/label.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kPortrait = 9.f / 16, kLandscape = 16.f / 9;
constexpr float kWideAspect = 1.775f, kNarrowAspect = 1.6f;

/// 0 in portrait and 1 in landscape; not clamped.
constexpr float wideness(float aspect) { return (aspect - kPortrait) / (kLandscape - kPortrait); }

float forScreen(float portrait, float landscape) { return std::lerp(portrait, landscape, wideness(Screen::aspect())); }

// Runs the line on from 16:9 through 4:3 to 9:16, where wideness is 0. For 6 and 4.2, wideness at
// 4:3 is 0.634, so the result is 6 - 1.8 / 0.366, about 1.08, and forScreen gives 4.2 again at
// 4:3.
float portraitValue(float at16By9, float at4By3) {
    return at16By9 + (at4By3 - at16By9) / (1 - wideness(Screen::kMinAspect));
}

float leftEdge() { return Camera::main().viewportToWorld({0, 0}).x; }
float rightEdge() { return Camera::main().viewportToWorld({1, 0}).x; }

}  // namespace

AlignOptions& AlignOptions::withX(float at16By9, float at4By3) {
    affectXPosition = true;
    xPositionAtLandscape = at16By9;
    xPositionAtPortrait = portraitValue(at16By9, at4By3);
    return *this;
}

AlignOptions& AlignOptions::withScale(float at16By9, float at4By3) {
    affectScale = true;
    scaleAtLandscape = at16By9;
    scaleAtPortrait = portraitValue(at16By9, at4By3);
    return *this;
}

AlignOptions& AlignOptions::holdingScaleWhenWider() {
    holdScaleWhenWider = true;
    return *this;
}

void AlignGUI::update() {
    if (affectXPosition) SetLocalPosX(object(), forScreen(xPositionAtPortrait, xPositionAtLandscape));
    if (affectScale) {
        const bool held = holdScaleWhenWider && Screen::aspect() > kLandscape;
        SetScaleXY(object(), held ? scaleAtLandscape : forScreen(scaleAtPortrait, scaleAtLandscape));
    }
    if (affectYPosition) SetLocalPosY(object(), forScreen(yPositionAtPortrait, yPositionAtLandscape));
}

void AlignGUIWide::update() {
    // The limit lies just under 16:9 (1.778), so such a view passes. A narrower one leaves the
    // element as it last was.
    if (Screen::aspect() < kWideAspect) return;
    AlignGUI::update();
    if (affectScaleX) SetScaleX(object(), forScreen(scaleXAtPortrait, scaleXAtLandscape));
}

void AlignToSide::lateUpdate() { SetPosX(object(), (rightAlign ? rightEdge() : leftEdge()) + offset); }

void ScaleTextboxToSide::lateUpdate() {
    // With edges at -8 and 8 and offsets of 1 and -3, the box is 12 wide about x = -1.
    const float left = leftEdge() + offsetLeft, right = rightEdge() + offsetRight;
    SetPosX(object(), (left + right) / 2);
    // A moving camera changes the width by rounding alone, which must not lay the text out again.
    constexpr float kTolerance = 1e-3f;
    Label& label = object().get<Label>();
    const Vec2 box = label.style().box;
    if (std::abs(right - left - box.x) > kTolerance) label.setBox({right - left, box.y});
}

void SwitchShopCoinLocationIf43::start() {
    if (Screen::aspect() >= kNarrowAspect) return;
    br->setActive(true);
    object().setActive(false);
}

}  // namespace mire
