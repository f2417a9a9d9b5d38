#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

namespace mire::detail {

/// Every kind of collider in one form: a path, thickened by a radius or closed round an area. A circle is one point
/// with a radius, a capsule two. Casts, point tests and triggers work on these and never ask the solver.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;
    bool closed = false;
    /// Set by `finish`.
    Rect bounds;

    /// Works out the bounds, and empties a shape that has no extent or lies beyond all reason.
    void finish();
    bool empty() const { return points.empty(); }

    bool contains(Vec2 point) const;
    bool overlaps(const Shape& other) const;

    struct Hit {
        float distance;
        Vec2 normal;
    };
    /// `direction` is a unit vector.
    std::optional<Hit> raycast(Vec2 origin, Vec2 direction, float maxDistance) const;
};

/// Positive for an outline that runs counter-clockwise.
float signedArea(const std::vector<Vec2>& outline);

/// Finite, and small enough to be squared and summed.
inline bool isSane(float value) { return std::abs(value) < 1e9f; }
inline bool isSane(Vec2 value) { return isSane(value.x) && isSane(value.y); }

}  // namespace mire::detail
