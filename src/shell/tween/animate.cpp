/*
 * Moves, scales, turns and fades an object between two ends, all driven by one progress value,
 * `i`. `start` fixes the ends, taking one from the fields and the other from the object as it
 * stands then. After that `step` runs once a frame, from `update` or `lateUpdate`, to wait out the
 * delay, advance `i` and write the results. The writing goes on while nothing is playing, so other
 * code cannot lastingly change a property that is animated here.
 */
#include "shell/tween/animate.h"

#include <tuple>

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"
#include "shell/tween/opacity.h"

namespace mire {
namespace {

/// A scene's first frames may be long ones, which would swallow a tween that ran in real time.
constexpr int kFramesInGameTime = 2;

/// The start and the end of a property.
std::pair<float, float> endsOf(Tween::Positions given, float value, float current) {
    // With a value of 3 and a current 5, `start` gives 3 to 5, and otherwise the tween runs from 5
    // to 3.
    return given == Tween::Positions::start ? std::pair{value, current} : std::pair{current, value};
}

}  // namespace

void Animate::Play() {
    if (click) SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel);
    playing = true;
}

void Animate::Replay(bool onlyIfNotPlayingAlready) {
    if (onlyIfNotPlayingAlready && playing) return;
    // An earlier `Rewind` or a bounce may have left the speed negative, which would hold the tween
    // at its start.
    speed = std::abs(speed);
    playing = true;
    i = 0;
}

void Animate::Rewind() {
    speed = -std::abs(speed);
    playing = true;
    i = 1;
}

void Animate::start() {
    if (animateOnEvent == Events::onLoad) {
        playing = true;
        if (whoosh) SFX::PlayRandomSoundEffect(SFX::SoundEffect::menuWhoosh);
        if (randomStart) i = Random::value();
    }
    startTransform();
    if (animateAlpha) startFade();
    // Comes after `startFade`, which would overwrite it. Zero means no override.
    if (overrideStartAlpha > 0) startAlpha = overrideStartAlpha;
}

void Animate::startTransform() {
    Object& self = object();
    if (animateXAxis) {
        std::tie(startX, endX) = endsOf(xPositionToSet, XPosition, self.localPosition().x);
        SetLocalPosX(self, startX);
    }
    if (animateYAxis) {
        std::tie(startY, endY) = endsOf(yPositionToSet, yPosition, self.localPosition().y);
        SetLocalPosY(self, yPositionToSet == Positions::start ? startY : valueOf(startY, endY, animationCurveY));
    }
    if (animateScale) {
        // The height stands for the whole scale, since x and y are animated as one value.
        std::tie(startScale, endScale) = endsOf(scaleToSet, scale, self.localScale().y);
        if (scaleToSet == Positions::start) SetScaleXY(self, scale);
    }
    if (animateRotation) {
        std::tie(startRotation, endRotation) = endsOf(rotationToSet, rotation, self.localAngles().z);
        if (rotationToSet == Positions::start) SetLocalRotation(self, rotation);
    }
}

void Animate::startFade() {
    const bool ofText = objectType == AlphaType::textLabel;
    const float current = ofText ? object().get<Label>().color.a : spriteOpacity(object());
    std::tie(startAlpha, endAlpha) = endsOf(alphaToSet, alpha, current);
    // When the given value is the end, the object already shows the start, so there is nothing to
    // set.
    if (alphaToSet != Positions::start) return;
    if (ofText) {
        SetAlpha(object().get<Label>(), alpha);
    } else {
        setSpriteOpacity(object(), alpha);
    }
}

void Animate::onMouseDown() {
    if (animateOnEvent != Events::onClick) return;
    // `Play` alone would go on from the present `i`; a click starts over.
    i = 0;
    Play();
}

void Animate::update() {
    if (!stepsLate) step();
}

void Animate::lateUpdate() {
    if (stepsLate) step();
}

void Animate::step() {
    // The delay runs down only while playing. The early return also skips `apply` and the press
    // check below, so the object is left as it is until the wait is over.
    if (playing && delay > 0) {
        delay -= ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        return;
    }
    if (playing) advance();
    apply();
    if (animateOnEvent == Events::onAnyPress && Input::mouseDown()) Play();
}

void Animate::advance() {
    if (stopWithTimeScale && Time::paused()) i = 0;
    // Real time is used only once `ready_` has reached 2, so the first steps follow game time even
    // with `ignoreTimeScale`.
    i += speed * (ignoreTimeScale && ready_ == kFramesInGameTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    ready_ = std::min(ready_ + 1, kFramesInGameTime);

    if (i > 1) {
        // The overshoot is dropped: 1.05 becomes 0 in a loop and 1 otherwise. A bounce then turns
        // round, while the remaining case is pulled back to 1 each frame and so holds its end.
        i = playMode == PlayModes::loop ? 0 : 1;
        if (playMode == PlayModes::bounce) speed = -speed;
    } else if (i < 0) {
        i = playMode == PlayModes::loop ? 1 : 0;
        if (playMode == PlayModes::bounce) speed = std::abs(speed);
    }
}

void Animate::apply() {
    Object& self = object();
    if (animateXAxis) SetLocalPosX(self, valueOf(startX, endX, animationCurveX));
    if (animateYAxis) SetLocalPosY(self, valueOf(startY, endY, animationCurveY));
    if (animateScale) SetScaleXY(self, valueOf(startScale, endScale, animationCurveScale));
    if (animateRotation) SetLocalRotation(self, valueOf(startRotation, endRotation, animationCurveRotation));
    if (!animateAlpha) return;
    const float opacity = valueOf(startAlpha, endAlpha, animationCurveAlpha);
    if (objectType == AlphaType::textLabel) {
        SetAlpha(self.get<Label>(), opacity);
    } else {
        setSpriteOpacity(self, opacity);
    }
}

}  // namespace mire
