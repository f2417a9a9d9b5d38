#pragma once

#include <functional>

#include "engine/physics/detail/shape.h"

class b2Shape;

namespace mire::detail {

/// Cuts a shape into pieces that Box2D accepts, and leaves out whatever is too small for it. An outline that is not one
/// convex piece becomes a chain, on which nothing snags; or, if it `needsMass`, triangles.
void forEachSolverShape(const Shape& shape, bool needsMass, const std::function<void(const b2Shape&)>& take);

}  // namespace mire::detail
