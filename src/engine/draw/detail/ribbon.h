#pragma once

#include <span>

#include "engine/curve.h"
#include "engine/draw/painter.h"

namespace mire {

/// A band along a path: the shape of lines and trails.
struct Ribbon {
    std::span<const Vec2> points;
    /// Both go from the first point (0) to the last (1) by distance.
    float firstWidth, lastWidth;
    const Gradient* gradient = nullptr;

    Rect bounds() const;
    /// In plain colour, with edges that fade over `softness`.
    void fill(Painter& painter, float softness) const;
    /// With `image` repeated `tiles` times along it.
    void tile(Painter& painter, const Image& image, float tiles) const;
};

}  // namespace mire
