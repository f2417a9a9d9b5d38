/*
 * Builds the ready-made tweens and the settings of each animated property. Each `From` method
 * switches its property on, stores the curve and the value, and marks the value as the start. Its
 * `To` partner calls it and then marks the value as the end instead, so a change to `From` reaches
 * both.
 */
#include "shell/tween/tween.h"

namespace mire {

Tween Tween::popIn(float seconds) { return once(seconds).scaleFrom(0, Curve::overshoot()).inRealTime(); }

Tween Tween::slideInX(float fromX, float seconds) { return once(seconds).xFrom(fromX, Curve::easeOut()).inRealTime(); }

Tween Tween::slideInY(float fromY, float seconds) { return once(seconds).yFrom(fromY, Curve::easeOut()).inRealTime(); }

Tween Tween::pulse(float peakScale, float secondsEachWay) { return bounce(secondsEachWay).scaleTo(peakScale); }

// The curve ends at 0, so the object is back at its own scale when the progress is 1. From scale 1
// with the defaults, it reaches 1.2 after 0.06 of the 0.2 seconds.
Tween Tween::punch(float peakScale, float seconds) {
    return once(seconds).scaleTo(peakScale, {{0, 0}, {0.3f, 1}, {1, 0}}).inRealTime().on(Events::none);
}

// One loop is one full turn: -90 gives a loop of 4 seconds that ends at -360. The linear curve
// keeps the speed even across the jump back to 0, which looks the same as 360.
Tween Tween::spin(float degreesPerSecond) {
    return loop(360 / std::abs(degreesPerSecond)).rotationTo(std::copysign(360.f, degreesPerSecond), Curve::linear());
}

Tween& Tween::xFrom(float value, Curve curve) {
    animateXAxis = true;
    animationCurveX = std::move(curve);
    XPosition = value;
    return set(xPositionToSet, Positions::start);
}

// The order matters: `xFrom` marks the value as the start, and the second call replaces that mark.
Tween& Tween::xTo(float value, Curve curve) {
    return xFrom(value, std::move(curve)).set(xPositionToSet, Positions::end);
}

Tween& Tween::yFrom(float value, Curve curve) {
    animateYAxis = true;
    animationCurveY = std::move(curve);
    yPosition = value;
    return set(yPositionToSet, Positions::start);
}

Tween& Tween::yTo(float value, Curve curve) {
    return yFrom(value, std::move(curve)).set(yPositionToSet, Positions::end);
}

Tween& Tween::scaleFrom(float value, Curve curve) {
    animateScale = true;
    animationCurveScale = std::move(curve);
    scale = value;
    return set(scaleToSet, Positions::start);
}

Tween& Tween::scaleTo(float value, Curve curve) {
    return scaleFrom(value, std::move(curve)).set(scaleToSet, Positions::end);
}

Tween& Tween::rotationFrom(float value, Curve curve) {
    animateRotation = true;
    animationCurveRotation = std::move(curve);
    rotation = value;
    return set(rotationToSet, Positions::start);
}

Tween& Tween::rotationTo(float value, Curve curve) {
    return rotationFrom(value, std::move(curve)).set(rotationToSet, Positions::end);
}

Tween& Tween::alphaFrom(float value, Curve curve) {
    animateAlpha = true;
    animationCurveAlpha = std::move(curve);
    alpha = value;
    return set(alphaToSet, Positions::start);
}

Tween& Tween::alphaTo(float value, Curve curve) {
    return alphaFrom(value, std::move(curve)).set(alphaToSet, Positions::end);
}

}  // namespace mire
