#pragma once

#include <memory>
#include <optional>

#include "engine/object.h"
#include "engine/physics/material.h"

namespace mire {

namespace detail {
class BodyState;
}

enum class BodyType {
    dynamic,    ///< moved by gravity, forces and contacts
    kinematic,  ///< moved by its velocity alone; it pushes dynamic bodies
    fixed,      ///< static: moved only by its transform
};

/// A body's fields. Write them at any time; the next physics step reads them.
struct BodyOptions {
    BodyType type = BodyType::dynamic;
    /// Whatever the area of its colliders.
    float mass = 1;
    float gravityScale = 1;
    /// About the share of the velocity, and of the spin, that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeX = false, freezeY = false, freezeRotation = false;
    /// Keeps a fast body from passing through other dynamic bodies. None ever passes through the other kinds.
    bool continuous = false;
    /// Units a second.
    Vec2 velocity;
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;
    /// For those of its colliders that have none.
    std::optional<PhysicsMaterial> material;
};

/// Lets physics move an object: each step writes its x, y and z angle and nothing else. Writing its transform, or that
/// of an object above it, puts the body there and keeps its velocity.
///
///     duck.with<Rigidbody>(BodyOptions{.gravityScale = 2, .freezeRotation = true}).with<CircleCollider>(0.5f);
///     body->velocity.x *= 0.6f;
class Rigidbody final : public Component, public BodyOptions {
public:
    using Options = BodyOptions;

    explicit Rigidbody(const Options& options = {});
    explicit Rigidbody(BodyType bodyType) : Rigidbody(Options{.type = bodyType}) {}
    ~Rigidbody() override;

    Vec2 position() const { return object().position().xy(); }
    /// Puts it there at once; z is kept.
    void setPosition(Vec2 position);
    /// The z angle in degrees, not wrapped: two turns counter-clockwise make 720.
    float rotation() const;
    void setRotation(float degrees);

    /// Travels there during the next step, pushing what is in the way. Its own velocity is left as it is.
    void movePosition(Vec2 target);
    void moveRotation(float degrees);

    /// Only a dynamic body answers these. An impulse acts at once. Forces and torques add up until the next step, even
    /// through a pause.
    void addForce(Vec2 force);
    void addTorque(float torque);
    void addImpulse(Vec2 impulse);

    /// A body that is not simulated keeps still, and its colliders and joints are out of the world with it.
    bool simulated() const { return enabled(); }
    void setSimulated(bool simulated) { setEnabled(simulated); }

private:
    friend class detail::BodyState;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace mire
