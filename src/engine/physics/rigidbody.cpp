/*
 * Lets game code steer a body: positions and angles go straight to the object, while forces and
 * movement targets are left in the state.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/detail/body_state.h"

namespace mire {

Rigidbody::Rigidbody(const Options& options)
    : BodyOptions(options), state_(std::make_unique<detail::BodyState>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::setPosition(Vec2 position) {
    Object& self = object();
    const Ref<Object> parent = self.parent();
    // The world z goes into the conversion to give the parent the true point, but only x and y of
    // the result are used.
    const Vec2 local = parent ? parent->toLocal({position, self.position().z}).xy() : position;
    self.setLocalPosition({local, self.localPosition().z});
}

// The object knows the angle and the state the number of turns.
float Rigidbody::rotation() const {
    const float angle = object().angle();
    // With 730 in the state and the object turned to 15, the difference rounds to 2 turns, which
    // gives 735.
    return angle + 360 * std::round((state_->rotation - angle) / 360);
}

void Rigidbody::setRotation(float degrees) {
    const Vec3 angles = object().angles();
    object().setAngles({angles.x, angles.y, degrees});
    // A value that is not finite would spoil the count of turns.
    if (std::isfinite(degrees)) state_->rotation = degrees;
}

void Rigidbody::movePosition(Vec2 target) { state_->targetPosition = target; }

void Rigidbody::moveRotation(float degrees) { state_->targetRotation = rotation() + deltaAngle(rotation(), degrees); }

void Rigidbody::addForce(Vec2 force) { state_->force += force; }

void Rigidbody::addTorque(float torque) { state_->torque += torque; }

void Rigidbody::addImpulse(Vec2 impulse) {
    // Acts on the velocity at once, where `addForce` only accumulates.
    if (type == BodyType::dynamic) velocity += impulse / mass;
}

void Rigidbody::onEnable() { state_->enterWorld(); }

void Rigidbody::onDisable() { state_->leaveWorld(); }

void Rigidbody::onDestroy() {
    // Set first, so that the flag already stands when the colliders are invalidated.
    state_->destroyed = true;
    state_->invalidateColliders();
}

}  // namespace mire
