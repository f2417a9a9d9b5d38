#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/physics/material.h"

namespace mire {

class Rigidbody;
namespace detail {
struct Shape;
struct ColliderState;
}  // namespace detail

struct ColliderOptions {
    /// From the object's origin to the shape's, in local units.
    Vec2 offset;
    /// A trigger stops nothing; it only reports what overlaps it.
    bool trigger = false;
    std::optional<PhysicsMaterial> material;
};
inline constexpr ColliderOptions kTrigger{.trigger = true};

/// A shape that follows its object's position, angle and scale, and joins the nearest `Rigidbody` at or above it.
///
///     coin.with<CircleCollider>(0.3f, kTrigger);
///     net.with<BoxCollider>(Vec2{0.2f, 3}, ColliderOptions{.offset = {0, 1.5f}});
///
/// Two solid colliders collide if one of them has a dynamic body. A trigger meets any collider, trigger or not, if one
/// of the two has a dynamic or kinematic body or has been moved by its transform. Colliders of one body never meet, and
/// a shape scaled to nothing meets nothing. Nothing snags where two level pieces of ground meet.
///
/// After each physics step, behaviours on the collider's object and on its body's hear of each pair of colliders once.
/// A pair is dropped in silence once either object is doomed, so a coin cannot pay twice; but both sides hear of the
/// one contact whose handler doomed it. A collider that is switched off exits.
class Collider : public Component {
public:
    using Options = ColliderOptions;

    /// Without one of its own it has its body's, or else the default.
    std::optional<PhysicsMaterial> material;

    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The body that it has joined, if any.
    Ref<Rigidbody> body() const;
    /// The world rectangle that holds the shape. This and `overlapPoint` work on a collider that is off, too.
    Rect bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;
    /// Whether the two touched or overlapped in the latest physics step.
    bool isTouching(const Collider& other) const;

protected:
    explicit Collider(const Options& options, bool clickOnly = false);
    void shapeChanged();

private:
    friend struct detail::ColliderState;

    /// Fills in the empty `shape` as `frame` places it in the world. The frame includes the offset.
    virtual void trace(const Matrix& frame, detail::Shape& shape) const = 0;

    void awake() final;
    void onEnable() final;
    void onDisable() final;
    void onTransformChanged() final;
    void onHierarchyChanged() final;

    Vec2 offset_;
    bool trigger_;
    std::unique_ptr<detail::ColliderState> state_;
};

/// A solid contact, as one of its two sides sees it. It is valid during the callback only.
struct Collision {
    /// The other collider and its object.
    Collider& collider;
    Object& object;
    Collider& ownCollider;
    Vec2 point;
    /// Points away from the other collider: up, for what lands on the ground.
    Vec2 normal;
    /// The other's velocity less one's own, just before they met.
    Vec2 relativeVelocity;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, const Options& options = {}) : Collider(options), size_(size) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    Vec2 size_;
};

/// It stays round under any scale, by taking the greater of the two.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, const Options& options = {}) : Collider(options), radius_(radius) {}

    float radius() const { return radius_; }

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    float radius_;
};

/// A box of that size whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size, const Options& options = {}) : Collider(options), size_(size) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    Vec2 size_;
};

/// An open line through its points, solid from both sides. Nothing snags on its corners.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {}, const Options& options = {})
        : Collider(options), points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    std::vector<Vec2> points_;
};

/// The area within an outline that does not cross itself: convex or not, wound either way.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}, const Options& options = {})
        : Collider(options), points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    std::vector<Vec2> points_;
};

/// A box or a circle that only the pointer meets: it pushes nothing, triggers nothing, and casts pass through it.
/// Buttons and the backdrops of pop-ups have one. Moving or scaling it costs next to nothing.
class ClickArea : public Collider {
public:
    explicit ClickArea(Vec2 size, Vec2 offset = {}) : Collider({.offset = offset}, /*clickOnly=*/true), size_(size) {}
    explicit ClickArea(float radius, Vec2 offset = {}) : ClickArea(Vec2{radius, radius} * 2, offset) { round_ = true; }

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    void trace(const Matrix& frame, detail::Shape& shape) const override;

    Vec2 size_;
    bool round_ = false;
};

}  // namespace mire
