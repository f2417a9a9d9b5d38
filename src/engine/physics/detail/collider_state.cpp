#include "engine/physics/detail/collider_state.h"

#include <utility>

#include "engine/physics/detail/simulation.h"

namespace mire::detail {

ColliderState::ColliderState(Collider& owner, bool isClickOnly) : collider(owner), clickOnly(isClickOnly) {
    Simulation::get().index.add(*this);
}

ColliderState::~ColliderState() { Simulation::get().index.remove(*this); }

const Shape& ColliderState::shape() {
    if (!std::exchange(shapeStale_, false)) return shape_;
    collider.watchTransform();
    Matrix frame = collider.object().matrix();
    frame.origin = frame.point(collider.offset());
    shape_.points.clear();
    collider.trace(frame, shape_);
    shape_.finish();
    return shape_;
}

void ColliderState::invalidate() {
    shapeStale_ = true;
    if (!clickOnly) Simulation::get().index.enqueue(*this);
}

void ColliderState::invalidateBody() {
    bodyStale_ = true;
    invalidate();
}

// A cast sees a collider from the moment that it is attached, but no callback tells of changes to it until it is awake.
// Nor does any tell when a destroyed body is freed.
bool ColliderState::settle() {
    if (bodyStale_) body = collider.body();
    bodyStale_ = !awake || (body && BodyState::of(*body).destroyed);

    const bool on = awake ? collider.isLive() : collider.enabled() && collider.object().activeInHierarchy();
    present = on && (!body || body->simulated()) && !shape().empty();
    if (!on) moved = false;
    return !(on && bodyStale_);
}

PhysicsMaterial ColliderState::material() const {
    if (collider.material) return *collider.material;
    return body && body->material ? *body->material : PhysicsMaterial{};
}

}  // namespace mire::detail
