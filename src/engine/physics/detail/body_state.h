#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

class b2Body;

namespace mire::detail {

/// Stands between a `Rigidbody` and the solver. The component and its object hold the truth: it is copied to the solver
/// before each step and back after it, so a body answers alike before it is awake, while it is off and in a pause.
class BodyState {
public:
    explicit BodyState(Rigidbody& owner) : owner_(owner) {}

    static BodyState& of(const Rigidbody& body) { return *body.state_; }
    /// Has the mass of a solver's body spread over its fixtures again.
    static void shapesChanged(b2Body& body);

    Object& object() const { return owner_.object(); }
    /// Null while the body is out of the world.
    b2Body* solverBody() const { return body_; }

    void enterWorld();
    void leaveWorld();
    /// Has the colliders at and below the object look for their body again.
    void invalidateColliders() const;

    /// Before a step, and before the colliders are brought up to date: the kind of body, and where it is.
    void pushPose();
    /// Once they are: its mass and all that moves it.
    void pushMotion();
    /// After the step. Bodies above this one must have had their turn.
    void pull();

    // What was asked for since the last step
    Vec2 force;
    float torque = 0;
    std::optional<Vec2> targetPosition;
    std::optional<float> targetRotation;

    /// The angle with its whole turns, as of the last step.
    float rotation = 0;
    bool destroyed = false;

private:
    void mendValues();
    void jumpToFarTargets();
    void pushMass();
    void holdFrozenAxes();
    Vec2 unfrozen(Vec2 motion) const { return {owner_.freezeX ? 0 : motion.x, owner_.freezeY ? 0 : motion.y}; }

    Rigidbody& owner_;
    b2Body* body_ = nullptr;
    Vec2 stepStart_;
    float stepStartAngle_ = 0;  ///< radians
    std::optional<float> pushedMass_;
    b2Body* rail_ = nullptr;  ///< what a body with a frozen axis slides on
    Vec2 railFreedom_{1, 1};
};

}  // namespace mire::detail
