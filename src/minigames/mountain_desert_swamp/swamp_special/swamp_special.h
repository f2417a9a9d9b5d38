#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Rigidbody;
class Scene;
class Sprite;
class SurfaceEffector;

void buildSwampSpecial(Scene& scene);

/// The claw: moved left and right while it is ready, then dropped to the belt, closed and lifted.
class ClawControl : public Behaviour {
public:
    /// Its fixed lines: how low it drops, how high it lifts, and how far it goes to each side.
    static constexpr float kBottom = -2.5f, kTop = 4, kReach = 7.5f;
    /// From the claw's middle to the tips of its open fingers.
    static constexpr float kHalfWidth = 1.2f;

    Ref<Object> leftFinger, rightFinger;
    bool open = true;
    float lrot = 0, rrot = 0, targetx = 0;
    /// "ready", "dropping" or "lifting".
    std::string state = "ready";
    Ref<Rigidbody> rb;
    /// Degrees a second; units of descent in each sixtieth of a second, set by the game in every frame.
    float clawCloseSpeed = 100, dropSpeed = 0.1f;

    void awake() override;
    void fixedUpdate() override;

private:
    void turnFingers(float t);
    void steer(float t);
    float moveUpOrDown(float t, float y);
    /// How far the claw may go to each side: its reach, or less where the view is narrower than the machine.
    float reach() const;
};

/// The claw machine over the belt. It drops apples, golden apples and bombs onto the belt at a quickening pace, and
/// speeds the belt up.
class SwampSpecial : public Behaviour {
public:
    /// The item that the belt brings in is placed this far to the right.
    static constexpr float kDropX = 14;

    std::vector<Template> objects;
    Template bomb;
    Ref<ClawControl> claw;
    Ref<SurfaceEffector> belt;
    /// Seconds between items, how much that shrinks in a second, its least value, and the most added at random.
    float dropIntervalStart = 2, dropIntervalDecrease = 0, dropIntervalMin = 1, dropRandomness = 0;
    /// Units a second, and how much they grow in a second.
    float beltSpeedStart = 1, beltSpeedIncrease = 0, beltSpeedMax = 3;
    float dropInterval = 0, beltSpeed = 0, extraDropTime = 0, i = 0;
    int bombsInARow = 0;

    void awake() override;
    void update() override;

private:
    void dropItem();
};

/// On each item on the belt: lifted high enough, an apple pays; a bomb that touches the claw ends the run.
class SwampSpecialItem : public Behaviour {
public:
    /// Where a lifted item is scored, and where the belt lets go of one.
    static constexpr float kScoredAbove = 2.25f, kScoredLeftOf = 10, kGoneLeftOf = -12;

    bool apple = false, goldenApple = false, bomb = false;
    Template popFX, bombFX;

    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

/// Keeps the belt's picture moving with the belt.
class Treadmill : public Behaviour {
public:
    /// Units that the picture moves for each unit of the belt.
    float coefficient = 1;
    Ref<Sprite> beltPicture;

    void update() override;
};

}  // namespace mire
