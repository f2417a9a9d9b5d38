#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class PolygonCollider;
class Scene;

void buildMountainDefence(Scene& scene);

/// The trampoline game. The duck bounces by itself and the player only tilts it, to meet the rocks that eight turrets
/// fire with its helmet; one that reaches its body ends the run.
class MountainDefence : public Behaviour {
public:
    class PlayerHit;

    /// Radians a second of the bounce.
    float movespeed = 6;
    /// Seconds that the next shot will wait, what each shot takes from it, and its least.
    float shootfrq = 3, shootfrqacc = 0.1f, shootfrqmin = 0.5f;
    float shootcoubtdown = 3;
    float timecount = 0;
    bool L = false, R = false;
    /// The trampoline bed's collider; its first point follows the duck down.
    Ref<PolygonCollider> poly;
    Ref<Object> player;

    /// Where the duck is that many seconds of the run from now.
    float bounceHeightAt(float seconds) const;

    void start() override;
    void update() override;

private:
    void readInput();
    void fire();
    void bounce();
    void tilt();
};

/// On the duck: the helmet turns rocks away and takes coins; the body takes coins, and a rock there ends the run.
class MountainDefence::PlayerHit : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

/// A turret: fires a rock, or now and then a coin, along its own heading.
class Shooter : public Behaviour {
public:
    /// A shot is a coin when a number from 0 to 99 is not above this.
    static inline int optionrate = 10;

    Template master, option;
    float speed = 7;

    void Shoot();
};

/// Stretches the trampoline bed down under the duck and lets it spring back as the duck rises.
class Trampoline : public Behaviour {
public:
    /// The most that one frame may stretch it, in steps, and the most that it stretches at all.
    static constexpr int kMostStepsPerFrame = 400;
    static constexpr float kStep = 0.005f, kLeastScale = 0.05f, kGreatestScale = 2;

    /// The point of the bed that the duck touches; it must move down as the bed stretches.
    Ref<Object> bouncePoint;
    Ref<Object> duck;
    float duckHeight = 0;

    void lateUpdate() override;
};

}  // namespace mire
