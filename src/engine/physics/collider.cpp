/*
 * Traces collider settings into world-space outlines and tells the collider's state when an
 * outline no longer fits. Setters and engine callbacks never trace by themselves: they only notify
 * state_, and bounds and overlapPoint read the shape through it. A trace starts from an empty
 * Shape and a frame that already holds the offset.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/detail/simulation.h"

namespace mire {
namespace {

void tracePath(const Matrix& frame, const std::vector<Vec2>& points, detail::Shape& shape) {
    for (Vec2 point : points) shape.points.push_back(frame.point(point).xy());
}

// The corners go round in order, so the outline does not cross itself: a size of {2, 1} gives (-1,
// -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5) before the frame places them.
void traceBox(const Matrix& frame, Vec2 size, detail::Shape& shape) {
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        shape.points.push_back(frame.point(corner * size / 2).xy());
    }
    shape.closed = true;
}

void traceCircle(const Matrix& frame, float radius, detail::Shape& shape) {
    shape.points.push_back(frame.origin.xy());
    // A radius of 0.5 under a scale of {2, 1} becomes 1; a negative radius counts by its
    // magnitude.
    shape.radius = std::abs(radius) * std::max(frame.xAxis.xy().length(), frame.yAxis.xy().length());
}

}  // namespace

Collider::Collider(const Options& options, bool clickOnly)
    : material(options.material),
      offset_(options.offset),
      trigger_(options.trigger),
      state_(std::make_unique<detail::ColliderState>(*this, clickOnly)) {}

// Defined here because the header only declares ColliderState, and unique_ptr needs the complete
// type to delete it.
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) shapeChanged();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

Ref<Rigidbody> Collider::body() const { return object().findInParents<Rigidbody>(); }

Rect Collider::bounds() const {
    const detail::Shape& shape = state_->shape();
    return shape.empty() ? Rect::around(object().toWorld(offset_).xy(), {}) : shape.bounds;
}

bool Collider::overlapPoint(Vec2 worldPoint) const { return state_->shape().contains(worldPoint); }

bool Collider::isTouching(const Collider& other) const {
    return detail::Simulation::get().contacts.areTouching(*this, other);
}

void Collider::shapeChanged() { state_->invalidate(); }

void Collider::awake() { state_->awake = true; }
void Collider::onEnable() { state_->invalidateBody(); }
void Collider::onDisable() { state_->invalidate(); }
void Collider::onHierarchyChanged() { state_->invalidateBody(); }

void Collider::onTransformChanged() {
    if (state_->present) state_->moved = true;
    state_->invalidate();
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::trace(const Matrix& frame, detail::Shape& shape) const { traceBox(frame, size_, shape); }

void CircleCollider::trace(const Matrix& frame, detail::Shape& shape) const { traceCircle(frame, radius_, shape); }

void CapsuleCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider::trace(const Matrix& frame, detail::Shape& shape) const {
    Vec2 halfLong = frame.xAxis.xy() * (size_.x / 2), halfShort = frame.yAxis.xy() * (size_.y / 2);
    // The sides are compared after scaling, so the capsule lies along whichever is longer in the
    // world. An unscaled size of {4, 1} gives a radius of 0.5 and end points 1.5 either side of
    // the centre.
    if (halfLong.length() < halfShort.length()) std::swap(halfLong, halfShort);
    shape.radius = halfShort.length();
    // Leaves the shape without points. Past this line both halves are longer than zero, so
    // normalized has a direction to work with.
    if (shape.radius == 0) return;
    const Vec2 toEnd = halfLong - halfLong.normalized() * shape.radius;
    shape.points = {frame.origin.xy() - toEnd, frame.origin.xy() + toEnd};
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider::trace(const Matrix& frame, detail::Shape& shape) const { tracePath(frame, points_, shape); }

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider::trace(const Matrix& frame, detail::Shape& shape) const {
    tracePath(frame, points_, shape);
    shape.closed = true;
}

void ClickArea::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void ClickArea::trace(const Matrix& frame, detail::Shape& shape) const {
    // A round area keeps its diameter in size_, and only x counts.
    round_ ? traceCircle(frame, size_.x / 2, shape) : traceBox(frame, size_, shape);
}

}  // namespace mire
