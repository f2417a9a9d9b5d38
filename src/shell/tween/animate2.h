#pragma once

#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "shell/tween/playback.h"

namespace mire {

/// The settings of an `Animate2`: one property, a duration, and something to do at the end.
///
///     using enum TimedTween::AnimateProperty;
///     ring.with<Animate2>(TimedTween::to(SpriteOpacity, 0, 0.4f).thenDestroy());
///     sign.with<Animate2>(TimedTween::to(ZRotation, 8, 1.5f).played(TimedTween::PlayMode::PingPong));
struct TimedTween {
    /// `Bounce` goes there and back once; `PingPong` does so for ever.
    enum class PlayMode { PlayOnce, Loop, Bounce, PingPong };
    enum class AnimateEvent { OnLoad, OnClick, None };
    enum class AnimateTime { ScaledTime, UnscaledTime };
    enum class UpdateType { Update, LateUpdate };
    /// All local. The opacities are those of every label, or sprite, on or below the object.
    enum class AnimateProperty {
        XAxis,
        YAxis,
        ZAxis,
        XScale,
        YScale,
        ZScale,
        Scale,
        XRotation,
        YRotation,
        ZRotation,
        TextOpacity,
        SpriteOpacity
    };
    enum class Position { Start, End };
    enum class PostAnimationEvent { None, Destroy, Deactivate, Activate, CallFunction };

    /// A whole object, or one component.
    struct Target {
        Ref<Object> object;
        Ref<Component> component;

        Target(Object& whole) : object(whole) {}
        Target(Component& part) : component(part) {}

        void setActive(bool active) const;
    };

    PlayMode playMode = PlayMode::PlayOnce;
    AnimateEvent animateOnEvent = AnimateEvent::OnLoad;
    AnimateTime timeMode = AnimateTime::ScaledTime;
    UpdateType updateType = UpdateType::Update;
    bool randomStart = false;
    /// In seconds. The delay is waited out once.
    float delay = 0, animationDuration = 1;

    AnimateProperty propertyToAnimate = AnimateProperty::XAxis;
    Curve animationCurve = Curve::easeInOut();
    /// Which end `property` is; the other is the value that the object has when it starts.
    Position propertyToSet = Position::End;
    float property = 0;

    /// Happens once in the tween's life, to its own object unless there is a target.
    PostAnimationEvent postAnimationEvent = PostAnimationEvent::None;
    std::optional<Target> objectToPerformEventOn;
    /// The message that `CallFunction` sends to the tween's own object, with the target as its argument.
    std::string functionName;

    static TimedTween to(AnimateProperty what, float value, float seconds, Curve curve = Curve::easeInOut());
    static TimedTween from(AnimateProperty what, float value, float seconds, Curve curve = Curve::easeInOut());

    TimedTween& played(PlayMode mode);
    TimedTween& on(AnimateEvent event);
    TimedTween& after(float seconds);
    TimedTween& inRealTime();
    TimedTween& then(PostAnimationEvent event, std::optional<Target> target = {});
    TimedTween& thenDestroy() { return then(PostAnimationEvent::Destroy); }
    TimedTween& thenCall(std::string message, std::optional<Target> argument = {});
};

/// Plays a `TimedTween` on its object. It writes its property every frame, playing or not.
class Animate2 : public Behaviour, public TimedTween, public Playback {
public:
    float startValue = 0, endValue = 0;
    /// 1 or -1.
    float direction = 1;
    /// The end event has run.
    bool animationFinished = false;

    explicit Animate2(TimedTween tween = {}) : TimedTween(std::move(tween)) {}

    /// Makes `inputValue` the end that is not given.
    void Init(float inputValue);
    void Play() { playing = true; }
    /// Plays from 0, in the direction that it has.
    void Replay(bool onlyIfNotPlayingAlready = false);
    /// Plays backwards from the end.
    void Rewind();

    void start() override;
    void onMouseDown() override;
    void update() override;
    void lateUpdate() override;

private:
    void step();
    void passedEnd();
    void passedStart();
    void apply();
    void finish();
};

/// Scales its object in from nothing, in real time, each time that it is enabled.
class BounceIn : public Behaviour {
public:
    /// In 60ths of a second.
    int time;
    float delay;
    Curve animationCurve;
    /// It runs only while this is set.
    bool go = true;
    /// Switches itself off when it is done. Clear it to bounce in again whenever the object is activated.
    bool disableAfter = true;

    explicit BounceIn(int frames = 60, float delayFrames = 0, Curve curve = Curve::overshoot())
        : time(frames), delay(delayFrames), animationCurve(std::move(curve)) {}

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    float startdelay_ = 0;
    float progress_ = 0;
    Vec2 startScale_;
};

}  // namespace mire
