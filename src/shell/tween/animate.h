#pragma once

#include "engine/behaviour.h"
#include "shell/tween/playback.h"
#include "shell/tween/tween.h"

namespace mire {

/// Plays a `Tween` on its object. It writes its properties every frame, playing or not, and a once-tween stays
/// `playing` at its end. All fields may be written at any time.
class Animate : public Behaviour, public Tween, public Playback {
public:
    /// The two ends of each property, filled in when it starts.
    float startX = 0, endX = 0, startY = 0, endY = 0, startScale = 0, endScale = 0;
    float startRotation = 0, endRotation = 0, startAlpha = 0, endAlpha = 0;

    explicit Animate(Tween tween = {}) : Tween(std::move(tween)) {}

    /// Starts, or carries on from where it is.
    void Play();
    /// Plays forwards from the start.
    void Replay(bool onlyIfNotPlayingAlready = false);
    /// Plays backwards from the end.
    void Rewind();

    void start() override;
    void onMouseDown() override;
    void update() override;
    void lateUpdate() override;

private:
    void startTransform();
    void startFade();
    void step();
    void advance();
    void apply();
    float valueOf(float from, float to, const Curve& curve) const { return from + (to - from) * curve.evaluate(i); }

    /// How many frames it has advanced, counted until it no longer matters.
    int ready_ = 0;
};

}  // namespace mire
