#pragma once

#include "engine/math.h"

namespace mire {

/// The part of the world that one picture shows.
struct View {
    Vec2 centre, halfSize;
    float angle = 0;
    /// The picture's size in pixels.
    int width = 1, height = 1;

    float pixelsPerUnit() const { return height / (2 * halfSize.y); }
    Rect bounds() const;
};

/// The smallest rectangle that holds `local` as `matrix` places it.
inline Rect transformed(const Rect& local, const Matrix& matrix) {
    const Vec2 half = local.size() / 2, centre = matrix.point(local.centre()).xy();
    const Vec2 reach{std::abs(matrix.xAxis.x * half.x) + std::abs(matrix.yAxis.x * half.y),
                     std::abs(matrix.xAxis.y * half.x) + std::abs(matrix.yAxis.y * half.y)};
    return {centre - reach, centre + reach};
}

/// The smallest rectangle that holds both.
inline Rect united(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// The smallest rectangle in the space of `matrix` that holds `world`.
inline Rect inverseTransformed(const Rect& world, const Matrix& matrix) {
    // Depth is dropped, as it is in the picture: an object turned about x or y is only foreshortened.
    const Matrix flat{matrix.xAxis.xy(), matrix.yAxis.xy(), {0, 0, 1}, matrix.origin.xy()};
    const auto local = [&](float x, float y) {
        const Vec2 point = flat.inversePoint({x, y}).xy();
        return Rect{point, point};
    };
    return united(united(local(world.min.x, world.min.y), local(world.max.x, world.min.y)),
                  united(local(world.min.x, world.max.y), local(world.max.x, world.max.y)));
}

inline Rect View::bounds() const {
    return transformed({-halfSize, halfSize}, Matrix::compose(centre, {0, 0, angle}, {1, 1, 1}));
}

}  // namespace mire
