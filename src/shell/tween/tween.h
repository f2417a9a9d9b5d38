#pragma once

#include "engine/curve.h"

namespace mire {

/// The settings of an `Animate`: one progress from 0 to 1 drives up to five properties, each along its own curve.
/// One end of each property is given here; the other is the value that the object has when it starts.
///
///     title.with<Animate>(Tween::popIn().after(0.2f));
///     arrow.with<Animate>(Tween::bounce(0.5f).yTo(1.2f).scaleTo(1.1f));
///     duck.with<Animate>(Tween::once(0.3f).rotationTo(90).inRealTime().on(Tween::Events::none));
struct Tween {
    enum class PlayModes { once, loop, bounce };
    enum class Events { none, onLoad, onClick, onAnyPress };
    /// Which end of a property is the given one.
    enum class Positions { start, end };
    enum class AlphaType { sprites, textLabel };

    PlayModes playMode = PlayModes::once;
    Events animateOnEvent = Events::onLoad;
    bool randomStart = false;
    /// Seconds waited out once, before the progress first moves.
    float delay = 0;
    /// Progress a second; below 0 runs backwards.
    float speed = 1;
    bool ignoreTimeScale = false;
    /// Holds it at its start while the game is paused.
    bool stopWithTimeScale = false;
    /// Steps after the frame instead of in it.
    bool stepsLate = false;
    /// Its sounds: a whoosh when it starts with the scene, a tick when a click, a press or `Play` starts it.
    bool whoosh = false, click = false;

    bool animateXAxis = false, animateYAxis = false, animateScale = false, animateRotation = false,
         animateAlpha = false;
    Curve animationCurveX, animationCurveY, animationCurveScale, animationCurveRotation, animationCurveAlpha;
    Positions xPositionToSet{}, yPositionToSet{}, scaleToSet{}, rotationToSet{}, alphaToSet{};
    float XPosition = 0, yPosition = 0, scale = 0, rotation = 0, alpha = 0;
    AlphaType objectType = AlphaType::sprites;
    /// Above 0, it replaces the start alpha.
    float overrideStartAlpha = 0;

    // Blank tweens that start with the scene and take that long from 0 to 1.

    static Tween once(float seconds) { return {.speed = 1 / seconds}; }
    static Tween loop(float seconds) { return {.playMode = PlayModes::loop, .speed = 1 / seconds}; }
    static Tween bounce(float seconds) { return {.playMode = PlayModes::bounce, .speed = 1 / seconds}; }

    // Ready ones. Those that bring something on screen run while the game is paused too.

    /// Grows from nothing, a little past its size and back.
    static Tween popIn(float seconds = 0.3f);
    /// Arrives at its place from that local x or y.
    static Tween slideInX(float fromX, float seconds = 0.4f);
    static Tween slideInY(float fromY, float seconds = 0.4f);
    /// Swells to that scale and back, for ever.
    static Tween pulse(float peakScale = 1.08f, float secondsEachWay = 0.5f);
    /// Goes to that scale and straight back, each time it is told to `Replay`.
    static Tween punch(float peakScale = 1.2f, float seconds = 0.2f);
    /// Turns for ever, counter-clockwise if `degreesPerSecond` is above 0. The object must start unturned.
    static Tween spin(float degreesPerSecond);

    // What moves: local position, scale in x and y, local angle in degrees, opacity.

    Tween& xFrom(float value, Curve curve = Curve::easeInOut());
    Tween& xTo(float value, Curve curve = Curve::easeInOut());
    Tween& yFrom(float value, Curve curve = Curve::easeInOut());
    Tween& yTo(float value, Curve curve = Curve::easeInOut());
    Tween& scaleFrom(float value, Curve curve = Curve::easeInOut());
    Tween& scaleTo(float value, Curve curve = Curve::easeInOut());
    Tween& rotationFrom(float value, Curve curve = Curve::easeInOut());
    Tween& rotationTo(float value, Curve curve = Curve::easeInOut());
    Tween& alphaFrom(float value, Curve curve = Curve::easeInOut());
    Tween& alphaTo(float value, Curve curve = Curve::easeInOut());

    // When and how

    /// `Events::none` leaves the start to code.
    Tween& on(Events event) { return set(animateOnEvent, event); }
    Tween& after(float seconds) { return set(delay, seconds); }
    Tween& inRealTime() { return set(ignoreTimeScale, true); }
    Tween& fromRandomStart() { return set(randomStart, true); }
    Tween& withWhoosh() { return set(whoosh, true); }
    Tween& withClick() { return set(click, true); }
    /// Fades the object's label instead of its sprites.
    Tween& ofLabel() { return set(objectType, AlphaType::textLabel); }

private:
    template <class T>
    Tween& set(T& field, T value) {
        field = value;
        return *this;
    }
};

}  // namespace mire
