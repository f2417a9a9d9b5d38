#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace mire {

namespace detail {
class JointLink;
}

/// Turns the joint's own body against the one that it is connected to.
struct JointMotor {
    /// Degrees a second, counter-clockwise.
    float speed = 0;
    float maxTorque = 10000;
};

/// Ties the body of its object to another body, or to the world if none is given, as the two lie at the next physics
/// step. They no longer collide with each other. The joint lets go while it is disabled or either body is gone.
class Joint : public Component {
public:
    /// May be changed at any time.
    std::optional<JointMotor> motor;

protected:
    Joint(Ref<Rigidbody> connected, Vec2 anchor, std::optional<JointMotor> jointMotor)
        : motor(jointMotor), connected_(connected), toWorld_(!connected), anchor_(anchor) {}

private:
    friend class detail::JointLink;

    void onEnable() final;
    void onDisable() final;

    Ref<Rigidbody> connected_;
    bool toWorld_;
    Vec2 anchor_;
};

/// Degrees counter-clockwise from the angle at which the joint took hold.
struct AngleLimits {
    float min = 0, max = 0;
};

struct HingeOptions {
    /// The pin, in the local space of the joint's object.
    Vec2 anchor;
    std::optional<JointMotor> motor;
    std::optional<AngleLimits> limits;
};

/// A pin that its body turns about.
class HingeJoint : public Joint {
public:
    using Options = HingeOptions;

    /// May be changed at any time.
    std::optional<AngleLimits> limits;

    explicit HingeJoint(Ref<Rigidbody> connected = {}, const Options& options = {})
        : Joint(connected, options.anchor, options.motor), limits(options.limits) {}
};

struct Suspension {
    /// Swings a second, were the wheel and the frame alone in space. A higher one rides stiffer and sags less.
    float frequency = 5;
    /// 0 swings for ever, 1 just fails to overshoot.
    float dampingRatio = 0.7f;
    /// The world direction of the spring when the joint takes hold, in degrees; 90 is upright.
    float angle = 90;
};

/// Goes on the wheel: it spins freely about its origin and rides on a spring under the frame.
///
///     wheel.with<Rigidbody>().with<CircleCollider>(0.5f).with<WheelJoint>(frameBody, Suspension{.frequency = 6});
class WheelJoint : public Joint {
public:
    const Suspension suspension;

    explicit WheelJoint(Ref<Rigidbody> frame, const Suspension& spring = {})
        : Joint(frame, {}, std::nullopt), suspension(spring) {}
};

}  // namespace mire
