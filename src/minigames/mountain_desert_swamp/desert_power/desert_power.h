#pragma once

#include "engine/behaviour.h"
#include "look/animation_control.h"

namespace mire {

class AnimationAvatarNoXML;
class Label;
class Rigidbody;
class Scene;
class Trail;

void buildDesertPower(Scene& scene);

/// Beach-volleyball court geometry, in world units.
namespace Court {

/// Where both ducks' bodies rest, and below which one counts as standing.
inline constexpr float kGroundY = -3.15f, kStandingY = -3;
/// The ball is down once it falls below this.
inline constexpr float kBallLostY = -5.4f;
inline constexpr Vec2 kServe{-4.13f, 1.5f};
/// A duck's feet lie this far below its body, which is what the rules move.
inline constexpr float kFeetBelowBody = 1, kDuckScale = 0.8f;

}  // namespace Court

class VolleyballNPC;

/// On the ball: it runs the rules, the score, the bonus texts and the kick-off.
class Volleyball : public Behaviour {
public:
    int score = 0;
    float maxSpeed = 14;
    /// Four children, shown in turn: 3, 2, 1 and then 0.
    Ref<Object> countdown;
    Ref<VolleyballNPC> npc;
    Ref<Label> levelText, scoreText, niceShotText, balanceText;
    Ref<Trail> trail;

    /// 60ths of a second that the ball has rested on a head.
    float balanceTime = 0;
    bool balancing = false, done = false;
    int balanceScoreToAdd = 0;
    float timeBonus = 0;
    /// The ball's velocity just before it last met a duck.
    Vec2 collisionSpeed;

    int level() const;
    void RandomiseNPC();

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    /// A ball that lies still on a head rests there, though it never leaves it.
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

private:
    Rigidbody& body() const;
    Routine Countdown();
    void payTime();
    void landed();
    void balance();
    void niceShot(float change);
    void showBonus(Label& text, bool bounce);
    /// Fades a bonus text a second after it was last shown, at 0.1 alpha a 60th of a second.
    void FadeOutMessage(Label& message, double shownAt);

    double niceShotShown_ = -INFINITY, balanceShown_ = -INFINITY;
};

/// The player's duck: runs, jumps, and heads the ball with its body.
class VolleyballPlayer : public Behaviour {
public:
    /// Per 60th of a second.
    float gravity = 0.05f, jumpPower = 2;
    float yspeed = 0, targetSpeed = 0, currentSpeed = 0;
    Ref<AnimationControl> duck;

    void update() override;
};

/// The opponent: waits in the middle of its half, and runs to stand just behind a ball that comes over.
class VolleyballNPC : public Behaviour {
public:
    Ref<Object> ball;
    Ref<AnimationControl> duck;
    Ref<AnimationAvatarNoXML> look;
    /// Top run speed per 60th of a second; also the opponent's level.
    float maxSpeed = 0.25f;
    float gravity = 0.02f, jumpPower = 0.3f;
    float targetX = 0, xspeed = 0, yspeed = 0;
    float rightSide = 0;

    float FindTargetX() const;
    void Jump(float y);
    /// Sends this opponent off the court and brings the next one in from the right.
    void ChangeNPC();

    void update() override;
};

/// A beaten opponent walking off to the right.
class RunAway : public Behaviour {
public:
    /// Units a second.
    float speed = 0;

    explicit RunAway(float walkSpeed) : speed(walkSpeed) {}

    void start() override;
    void update() override;
};

}  // namespace mire
