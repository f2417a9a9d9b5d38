#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace mire {

/// A band of even width through a list of points.
///
///     rope.with<Line>(std::vector<Vec2>{{0, 0}, {2, -1}, {4, 0}}, 0.08f, Color::hex(0x8a5a3a));
class Line : public Renderer {
public:
    /// In its object's space, unless `worldSpace`.
    std::vector<Vec2> points;
    float width = 0.1f;
    bool worldSpace = false;
    /// Optional: laid along the whole line `tiles` times, for dots and dashes.
    Image image;
    float tiles = 1;

    Line() = default;
    Line(std::vector<Vec2> path, float lineWidth, Color tint = {}) : points(std::move(path)), width(lineWidth) {
        color = tint;
    }

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;
    bool inWorldSpace() const override { return worldSpace; }
};

}  // namespace mire
