#pragma once

#include "engine/behaviour.h"
#include "engine/physics/physics.h"

namespace mire {

class AnimationAvatarNoXML;
class Animator;
class Rigidbody;
class Scene;

void buildForestPower(Scene& scene);

/// The gravity-flip runner. The duck runs on by itself, ever faster, and a press turns its gravity over; the camera
/// slides on at nearly its speed, and a duck that falls too far behind it has lost.
class ForestPower : public Behaviour {
public:
    class playerHit;

    static constexpr float kStartSpeed = 10, kSpeedPerProgress = 2;
    /// Real seconds that must pass between two flips.
    static constexpr float kFlipPauseSeconds = 0.17f;
    /// The duck settles this far behind the camera's centre, and has lost once it is this far behind.
    static constexpr float kSettleBehind = 2, kLostBehind = 6.5f;

    Ref<Object> player;
    /// Turned over top to bottom at each flip, so that the duck's feet are on the side that it falls towards.
    Ref<Object> mirror;
    Ref<AnimationAvatarNoXML> duck;
    /// Units a second.
    float climbSpeed = kStartSpeed;
    float speedPerSec = 0.1f, speedMax = 20;
    Ref<Animator> ani;
    float animationSpeedFactor = 0.1f;
    /// Real seconds since start-up.
    double timeLastSwapped = 0;
    bool dead = false;
    LayerMask treeLayer;

    void swap();
    void Die(Rigidbody& playerRB);
    /// Ends the run: by a hazard, by falling behind, or at the end of the course.
    void finish(std::string_view reason);

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    Ref<Rigidbody> body_, camera_;
    Ref<Object> gameOver_;
};

/// On the duck: it picks up coins, and meets thorns and the finish.
class ForestPower::playerHit : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
};

/// A pause button (`pause`) or a leave button placed in the world, where it travels with the view. Its object also
/// holds a `ClickToPause` or a `ClickToTransitionToScene`, and an `Animate`. It tests the pointer itself, whatever the
/// time scale: a press within a unit of it works the other behaviour and plays the tween.
class ForestPowerMenuButton : public Behaviour {
public:
    static constexpr float kReach = 1;

    bool pause = false;

    void update() override;
};

}  // namespace mire
