/*
 * Keeps one Box2D joint in line with its `Joint`. `push` creates it once both bodies are in the
 * world, then sends the motor and any hinge limits on each call, so later edits take effect. When
 * Box2D destroys the joint along with a body, `forget` nulls the pointer, and a later `push` can
 * build it anew.
 */
#include "engine/physics/detail/joint_link.h"

#include <box2d/box2d.h>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/shape.h"

namespace mire::detail {
namespace {

b2Body* solverBodyOf(const Ref<Rigidbody>& body) { return body ? BodyState::of(*body).solverBody() : nullptr; }

template <class SolverJoint>
void drive(SolverJoint& joint, const std::optional<JointMotor>& motor) {
    // A missing motor, or a value that fails `isSane`, turns it off.
    joint.EnableMotor(motor && isSane(motor->speed) && isSane(motor->maxTorque));
    if (!joint.IsMotorEnabled()) return;
    joint.SetMotorSpeed(motor->speed * kDegToRad);
    joint.SetMaxMotorTorque(std::abs(motor->maxTorque));
}

void limit(b2RevoluteJoint& joint, const std::optional<AngleLimits>& limits) {
    // Reversed limits switch it off, as does a NaN, which fails the comparison; Box2D expects the
    // lower one first.
    joint.EnableLimit(limits && limits->min <= limits->max);
    if (joint.IsLimitEnabled()) joint.SetLimits(limits->min * kDegToRad, limits->max * kDegToRad);
}

}  // namespace

JointLink::~JointLink() {
    // A pointer that is still set means that both bodies exist, so either leads to the world.
    if (joint_) joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
}

void JointLink::forget(b2Joint& joint) {
    if (auto* link = reinterpret_cast<JointLink*>(joint.GetUserData().pointer)) link->joint_ = nullptr;
}

void JointLink::push(b2Body& ground) {
    if (!joint_) {
        b2Body* own = solverBodyOf(owner_.object().find<Rigidbody>());
        b2Body* connected = owner_.toWorld_ ? &ground : solverBodyOf(owner_.connected_);
        if (!own || !connected || own == connected) return;
        create(*connected, *own);
    }
    // The casts are unchecked: they rely on `create` making a wheel joint for a `WheelJoint` and a
    // revolute joint otherwise.
    if (const auto* hinge = dynamic_cast<HingeJoint*>(&owner_)) {
        drive(*static_cast<b2RevoluteJoint*>(joint_), hinge->motor);
        limit(*static_cast<b2RevoluteJoint*>(joint_), hinge->limits);
    } else {
        drive(*static_cast<b2WheelJoint*>(joint_), owner_.motor);
    }
}

void JointLink::create(b2Body& connected, b2Body& own) {
    const b2Vec2 anchor = toBox2d(owner_.object().toWorld(owner_.anchor_).xy());
    if (const auto* wheel = dynamic_cast<WheelJoint*>(&owner_)) {
        const Suspension& spring = wheel->suspension;
        b2WheelJointDef definition;
        definition.Initialize(&connected, &own, anchor, toBox2d(Vec2::fromAngle(spring.angle)));
        // Stiffness is worked out from the bodies' masses, so these must be set before.
        b2LinearStiffness(definition.stiffness, definition.damping, spring.frequency, spring.dampingRatio, &connected,
                          &own);
        joint_ = own.GetWorld()->CreateJoint(&definition);
    } else {
        b2RevoluteJointDef definition;
        // The present pose becomes angle zero, from which the limits count.
        definition.Initialize(&connected, &own, anchor);
        joint_ = own.GetWorld()->CreateJoint(&definition);
    }
    joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

}  // namespace mire::detail
