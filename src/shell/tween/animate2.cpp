/*
 * Changes one property of an object over time, or scales an object in. An `Animate2` reads its
 * property in `start`; after that `step` moves the progress `i`, and `apply` turns it into a value
 * between the two ends by way of the curve. When `i` leaves 0 to 1, `passedEnd` or `passedStart`
 * picks by play mode whether it wraps, stays or turns round, and whether `finish` runs the end
 * event. `BounceIn` shares none of this state and keeps a progress of its own.
 */
#include "shell/tween/animate2.h"

#include "engine/log.h"
#include "engine/random.h"
#include "shell/extension_methods.h"
#include "shell/tween/opacity.h"

namespace mire {
namespace {

using Property = TimedTween::AnimateProperty;

float read(const Object& object, Property property) {
    const Vec3 position = object.localPosition(), scale = object.localScale(), angles = object.localAngles();
    switch (property) {
        case Property::XAxis: return position.x;
        case Property::YAxis: return position.y;
        case Property::ZAxis: return position.z;
        case Property::XScale: return scale.x;
        case Property::YScale: return scale.y;
        case Property::ZScale: return scale.z;
        // The mean of the axes, so (1, 2, 3) reads as 2; `write` has a single value to give back.
        case Property::Scale: return (scale.x + scale.y + scale.z) / 3;
        case Property::XRotation: return angles.x;
        case Property::YRotation: return angles.y;
        case Property::ZRotation: return angles.z;
        case Property::TextOpacity: return textOpacity(object);
        case Property::SpriteOpacity: return spriteOpacity(object);
    }
    return 0;
}

void write(Object& object, Property property, float value) {
    // Angles are set three at a time, so the two that are not animated are read first and passed
    // on unchanged.
    const Vec3 angles = object.localAngles();
    switch (property) {
        case Property::XAxis: return SetLocalPosX(object, value);
        case Property::YAxis: return SetLocalPosY(object, value);
        case Property::ZAxis: return SetLocalPosZ(object, value);
        case Property::XScale: return SetScaleX(object, value);
        case Property::YScale: return SetScaleY(object, value);
        case Property::ZScale: return SetScaleZ(object, value);
        case Property::Scale: return SetScaleXYZ(object, value);
        case Property::XRotation: return object.setLocalAngles({value, angles.y, angles.z});
        case Property::YRotation: return object.setLocalAngles({angles.x, value, angles.z});
        case Property::ZRotation: return object.setLocalAngles({angles.x, angles.y, value});
        case Property::TextOpacity: return setTextOpacity(object, value);
        case Property::SpriteOpacity: return setSpriteOpacity(object, value);
    }
}

}  // namespace

TimedTween TimedTween::to(AnimateProperty what, float value, float seconds, Curve curve) {
    return {
        .animationDuration = seconds, .propertyToAnimate = what, .animationCurve = std::move(curve), .property = value};
}

TimedTween TimedTween::from(AnimateProperty what, float value, float seconds, Curve curve) {
    TimedTween tween = to(what, value, seconds, std::move(curve));
    tween.propertyToSet = Position::Start;
    return tween;
}

TimedTween& TimedTween::played(PlayMode mode) {
    playMode = mode;
    return *this;
}

TimedTween& TimedTween::on(AnimateEvent event) {
    animateOnEvent = event;
    return *this;
}

TimedTween& TimedTween::after(float seconds) {
    delay = seconds;
    return *this;
}

TimedTween& TimedTween::inRealTime() {
    timeMode = AnimateTime::UnscaledTime;
    return *this;
}

TimedTween& TimedTween::then(PostAnimationEvent event, std::optional<Target> target) {
    postAnimationEvent = event;
    objectToPerformEventOn = target;
    return *this;
}

TimedTween& TimedTween::thenCall(std::string message, std::optional<Target> argument) {
    functionName = std::move(message);
    return then(PostAnimationEvent::CallFunction, argument);
}

// For an object whose alpha is 0.8, `to` with 0 runs from 0.8 to 0, and `from` with 0 runs from 0
// to 0.8.
void Animate2::Init(float inputValue) {
    startValue = propertyToSet == Position::End ? inputValue : property;
    endValue = propertyToSet == Position::End ? property : inputValue;
}

void Animate2::Replay(bool onlyIfNotPlayingAlready) {
    if (onlyIfNotPlayingAlready && playing) return;
    playing = true;
    i = 0;
}

void Animate2::Rewind() {
    direction = -1;
    playing = true;
    i = 1;
}

void Animate2::start() {
    if (animateOnEvent == AnimateEvent::OnLoad) {
        playing = true;
        if (randomStart) i = Random::value();
    }
    // The read has to come before `apply`, which overwrites the property. Applying at once shows a
    // `from` tween at its given end even while its delay is still running.
    Init(read(object(), propertyToAnimate));
    apply();
}

void Animate2::onMouseDown() {
    if (animateOnEvent == AnimateEvent::OnClick) Replay();
}

void Animate2::update() {
    if (updateType == UpdateType::Update) step();
}

void Animate2::lateUpdate() {
    if (updateType == UpdateType::LateUpdate) step();
}

void Animate2::step() {
    if (playing) {
        const float elapsed = timeMode == AnimateTime::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The frame that uses up the delay does not move the progress, and what it has left over
        // is dropped. Returning here skips `apply` too, so the property is left alone during the
        // delay.
        if (delay > 0) {
            delay -= elapsed;
            return;
        }
        // A paused frame of a tween that takes no time would be 0 / 0.
        if (elapsed > 0) i += elapsed / animationDuration * direction;
        // A duration of 0 makes the step infinite; these two checks bring it back to 1 or 0 before
        // the curve sees it.
        if (i > 1) passedEnd();
        if (i < 0) passedStart();
    }
    // Also reached when not playing, so a change made by `Stop` or `GoToFrame` shows on the
    // object.
    apply();
}

// The overshoot is dropped: a loop that reaches 1.05 goes on from 0, not 0.05. `PlayOnce` leaves
// `playing` set, so it comes back here on later steps and is held at 1.
void Animate2::passedEnd() {
    i = playMode == PlayMode::Loop ? 0 : 1;
    if (playMode == PlayMode::PlayOnce) finish();
    if (playMode == PlayMode::Bounce || playMode == PlayMode::PingPong) direction = -1;
}

// `Bounce` ends here, after the way there and back. A `PlayOnce` tween that was rewound is held at
// 0 without its end event.
void Animate2::passedStart() {
    i = playMode == PlayMode::Loop ? 1 : 0;
    if (playMode == PlayMode::Bounce || playMode == PlayMode::PingPong) direction = 1;
    if (playMode == PlayMode::Bounce) {
        playing = false;
        finish();
    }
}

void Animate2::apply() {
    write(object(), propertyToAnimate, startValue + (endValue - startValue) * animationCurve.evaluate(i));
}

void Animate2::finish() {
    // `PlayOnce` calls this again each time it passes 1, and a replay can too; only the first call
    // gets through.
    if (std::exchange(animationFinished, true)) return;
    const Target target = objectToPerformEventOn.value_or(object());
    switch (postAnimationEvent) {
        case PostAnimationEvent::None: break;
        case PostAnimationEvent::Destroy:
            if (target.object) target.object->destroy();
            if (target.component) target.component->remove();
            break;
        case PostAnimationEvent::Deactivate: target.setActive(false); break;
        // Without a target the error is logged, and the tween's own object is activated all the
        // same.
        case PostAnimationEvent::Activate:
            if (!objectToPerformEventOn)
                Log::error("You forgot to drag in the object or component you want to activate");
            target.setActive(true);
            break;
        case PostAnimationEvent::CallFunction:
            // The receiver is the tween's own object. The target is only the argument, and a
            // component is replaced by the object that it belongs to.
            object().sendMessage(
                functionName, {.object = target.component ? Ref<Object>(target.component->object()) : target.object});
            break;
    }
}

void TimedTween::Target::setActive(bool active) const {
    if (object) object->setActive(active);
    if (component) component->setEnabled(active);
}

// `onEnable` sets the scale to 0 and `update` counts `delay` down, so both are saved here, before
// either is touched, for later runs to start from.
void BounceIn::awake() {
    startdelay_ = delay;
    startScale_ = object().localScale().xy();
}

void BounceIn::onEnable() {
    progress_ = 0;
    delay = startdelay_;
    SetScaleXY(object(), 0);
}

void BounceIn::update() {
    if (!go) return;
    // Elapsed time in frames, the unit of `time` and `delay`: with `time` at 30, a frame twice as
    // long as usual adds 2 / 30 to the progress.
    const float frames = Time::unscaledDeltaTime() * Time::kFrameRate;
    if (delay > 0) {
        delay -= frames;
    } else if (progress_ < 1) {
        progress_ += frames / time;
        SetScale(object(), startScale_ * animationCurve.evaluate(progress_));
    } else {
        // The last step can carry the progress past 1, so the exact saved scale is set on the
        // following frame, before switching off.
        SetScale(object(), startScale_);
        if (disableAfter) setEnabled(false);
    }
}

}  // namespace mire
