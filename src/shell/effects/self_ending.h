#pragma once

// What lets a short-lived effect remove itself. The methods named in lower case answer animation events of those names.
#include "engine/draw/renderer.h"

namespace mire {

/// Grows by 2 a second, and is gone once it passes scale 1.
class BallPop : public Behaviour {
public:
    void update() override;
};

/// Sounds a bomb when it starts.
class BombFX : public Behaviour {
public:
    BombFX();

    void deleteme() { object().destroy(); }

    void start() override;
};

class DestroyAfterAnimation : public Behaviour {
public:
    DestroyAfterAnimation();

    void kill() { object().destroy(); }
};

using ExplosionFX = DestroyAfterAnimation;

class DestroyAfterDelay : public Behaviour {
public:
    /// Game time, from its start.
    float delaySeconds;

    explicit DestroyAfterDelay(float seconds) : delaySeconds(seconds) {}

    void start() override { object().destroy(delaySeconds); }
};

/// Destroys its object a second after it has left the view, even if it comes back.
class DestroyUponBecomingInvisible : public VisibilityWatcher {
public:
    void onBecameInvisible() override;
};

/// For an animated child of the effect.
class EffectRemoveSelf : public Behaviour {
public:
    EffectRemoveSelf();

    void removeMe() { object().parent()->destroy(); }
};

/// The ways in which a clip can end: hidden, destroyed with its parent, or frozen.
class stoper : public Behaviour {
public:
    stoper();

    void killme() { object().setActive(false); }
    void deleteme() { object().parent()->destroy(); }
    void stop();
};

/// A long, faint rumble of the camera.
class CutsceneShake : public Behaviour {
public:
    void start() override;
};

}  // namespace mire
