#pragma once

// The ground that opens as the duck learns to jump, climb and swim. Paths go round solid colliders and through
// triggers, so most of it works by switching colliders.
#include <vector>

#include "engine/curve.h"
#include "overworld/movement/duck_movement.h"

namespace mire {

/// The physics layers of the colliders that the duck is tested against every frame.
inline constexpr int kWaterLayer = 4, kLadderLayer = 8;

/// A ledge one row high. It stands between its two feet, and a duck that is sent across it jumps from one to the other.
class Step : public Behaviour {
public:
    /// The left foot is the higher.
    bool climbingLeft;
    float distanceX = 2 * kCellSize.x, distanceY = kCellSize.y;
    Vec2 stepLeft, stepRight;
    Curve animX, animY;
    Ref<DuckMovement> dm;

    /// It has been jumped, and the player has not asked for another walk since.
    bool done = false;
    /// The running jump's direction, and its age in seconds.
    bool right = false;
    float i = 0;

    explicit Step(bool risesToTheLeft = false) : climbingLeft(risesToTheLeft) {}

    void StepRight() { StepTo(stepRight); }
    void StepLeft() { StepTo(stepLeft); }

    void start() override;
    void update() override;

private:
    bool isOnLedge(Vec2 point) const;
    bool leadsAcross(Vec2 foot) const;
    void takeOff(bool toTheRight);
    void fly();
    /// Lands there, and walks on to where the duck was going.
    void StepTo(Vec2 target);
};

/// Keeps its collider on until the duck has learnt the ability. With both set, jumping decides.
class BlockIfLackingSkill : public Behaviour {
public:
    bool climbing = false, jumping = false;
    Ref<Collider> col;

    void start() override;
    void update() override;
};

/// The one object that carries the colliders of all water: solid until the duck can swim.
class WaterCollider : public Behaviour {
public:
    Ref<DuckMovement> duck;
    std::vector<Ref<Collider>> colliders;

    void start() override;
    void update() override;

private:
    bool open_ = false;
};

/// The one object that carries the triggers of all ladders.
class Ladder : public Behaviour {
public:
    Ref<DuckMovement> dm;

    void start() override;
    void update() override;
};

/// A wall that stands only for a duck on its level.
class WallForElevation : public Behaviour {
public:
    float level;
    bool onlyIfDuckIsBelow;
    Ref<Collider> box;
    Ref<DuckMovement> dm;

    explicit WallForElevation(float duckLevel, bool onlyFromBelow = false)
        : level(duckLevel), onlyIfDuckIsBelow(onlyFromBelow) {}

    void start() override;
    void update() override;
};

}  // namespace mire
