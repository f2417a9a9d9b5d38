#pragma once

// Behaviours that keep their own object looking alive. They read no game state.
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace mire {

/// Amounts are in local units and degrees, speeds in radians a second.
struct IdleBobOptions {
    Vec2 moveAmount, moveSpeed;
    float tiltAmount = 0, tiltSpeed = 0;
    float scaleAmount = 0, scaleSpeed = 0;
    bool randomStart = false;
    /// Breathes about the mean of the x and y scale; clear it on a mirrored or stretched object.
    bool scale = true;
};

/// Bobs, tilts and breathes about the pose that the object starts in.
///
///     lily.with<IdleBob>(IdleBob::Options{.moveAmount = {0, 0.1f}, .moveSpeed = {0, 2}, .randomStart = true});
class IdleBob : public Behaviour, public IdleBobOptions {
public:
    using Options = IdleBobOptions;

    Vec3 startPos;
    float startRotation = 0, startScale = 1;

    explicit IdleBob(const Options& options = {}) : Options(options) {}

    void start() override;
    void update() override;

private:
    float xPhase_ = 0, yPhase_ = 0, tiltPhase_ = 0, scalePhase_ = 0;
};

/// Swings about its parent's origin, from a random phase.
class Bob : public Behaviour {
public:
    float amountx, amounty;
    /// Radians a frame.
    float speedx, speedy;

    explicit Bob(Vec2 amount = {}, Vec2 radiansPerFrame = {})
        : amountx(amount.x), amounty(amount.y), speedx(radiansPerFrame.x), speedy(radiansPerFrame.y) {}

    void start() override;
    void update() override;

private:
    Vec2 phase_;
};

/// Bends a chain of nested objects to and fro, each more than the one before it. Both values are varied at random.
class Sway : public Behaviour {
public:
    /// Radians a second, and degrees a frame.
    float speed, amount;

    explicit Sway(float radiansPerSecond = 0, float degreesPerFrame = 0)
        : speed(radiansPerSecond), amount(degreesPerFrame) {}

    void start() override;
    void update() override;

private:
    void addBones(Object& bone);

    std::vector<Ref<Object>> bones_;
    float phase_ = 0;
};

// A namespace of its own keeps it apart from the function `Rotate`.
namespace IdleMotion {

/// Spins about y, like a coin, at 100 degrees a second.
class Rotate : public Behaviour {
public:
    Vec3 angle;

    void start() override;
    void update() override;
};

}  // namespace IdleMotion

/// Spins about y or, with `keepYZero`, flattens every x and y turn after the frame.
class RotateY : public Behaviour {
public:
    /// Degrees a second.
    float speed;
    bool keepYZero;

    explicit RotateY(float degreesPerSecond = 0, bool flatten = false) : speed(degreesPerSecond), keepYZero(flatten) {}

    void update() override;
    void lateUpdate() override;
};

/// Rolls like a wheel.
class RotateWithXPosition : public Behaviour {
public:
    /// Degrees for each unit of world x.
    int coefficient;

    explicit RotateWithXPosition(int degreesPerUnit = -100) : coefficient(degreesPerUnit) {}

    void update() override;
};

class RandomRotation : public Behaviour {
public:
    void start() override;
};

/// Gives its sprite one of several images.
class Tree : public Behaviour {
public:
    std::vector<Image> sprites;

    explicit Tree(std::vector<Image> choices = {}) : sprites(std::move(choices)) {}

    void start() override;
};

/// Stays unturned in the world, whatever its parent does.
class KeepUpright : public Behaviour {
public:
    void lateUpdate() override;
};

class KeepYPosition : public Behaviour {
public:
    float position;

    explicit KeepYPosition(float worldY = 0) : position(worldY) {}

    void lateUpdate() override;
};

/// Stands at local `x` while it is right of the world's middle, and else at `-x`.
class MirrorX : public Behaviour {
public:
    float x;

    explicit MirrorX(float localX = 0) : x(localX) {}

    void update() override;
};

}  // namespace mire
