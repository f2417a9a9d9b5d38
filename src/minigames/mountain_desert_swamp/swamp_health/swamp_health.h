#pragma once

#include "engine/behaviour.h"
#include "engine/physics/material.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
class Blink;
namespace KV_API {
class AnimationControl;
}
class Rigidbody;
class Scene;

void buildSwampHealth(Scene& scene);

/// The run over the endless swamp course. On the duck's body: it runs, jumps, collects coins, dies in the water or
/// under a drop, and pays health XP for every unit of new ground to the right.
class SwampHealthDuckControl : public Behaviour {
public:
    /// The duck's picture, which turns to face its way and tilts in the air.
    Ref<Object> duck;
    Template splash;
    Ref<Blink> blink;
    PhysicsMaterial basic;
    bool dead = false;
    /// Jumping is allowed. Without it the two halves of the screen run left and right.
    bool canJump = true;
    /// The furthest x already paid for. Play begins with it at the duck, so no ground is paid that was never run.
    float oldXPos = -111;

    /// The physics layer of the ground, which the duck stands on.
    int groundLayer = 0;
    /// The pull on the duck in the scene named exactly "SwampHealth" and elsewhere, each frame, in gamepad mode.
    static constexpr float kOwnSceneStickForce = 1000, kOtherSceneStickForce = 2000;
    static constexpr float kRunForce = 1000, kJumpImpulse = 145, kFallForce = 50;
    static constexpr float kDragPerFrame = 0.6f, kJumpKeepsOfSpeed = 0.6f;
    /// The duck's picture is scaled this much.
    float duckScale = 1;

    bool LeftButtonPressed() const;
    bool RightButtonPressed() const;
    bool JumpButtonPressed() const;
    bool grounded() const;
    void Die();

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void payNewGround();
    void run();
    void face(bool grounded);

    Ref<Rigidbody> body_;
    Ref<AnimationAvatarNoXML> look_;
    Ref<KV_API::AnimationControl> animation_;
    bool payFromHere_ = true;
};

/// Follows the duck ahead and a little above, within a band of heights, and never back to the left.
class SwampHealthCamera : public Behaviour {
public:
    Ref<Object> duck;
    static constexpr float kLowestY = 1, kHighestY = 3.92f;
    /// The duck is kept this far left of the middle, and below it.
    static constexpr float kAheadX = 5, kAboveY = 1;

    void fixedUpdate() override;
};

}  // namespace mire
