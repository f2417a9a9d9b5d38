#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace mire {

/// Solid ground inside a closed path: a filled mesh, an edge drawn round it, and a collider.
class PathTerrain : public Behaviour {
public:
    struct Style {
        /// Repeats once in each unit; without one the ground is plain.
        Image fill;
        Color fillColor, edgeColor;
        float edgeWidth = 0.2f;
    };

    /// In its object's space. Call `rebuild` after changing them.
    std::vector<Vec2> pathPoints;

    PathTerrain(std::vector<Vec2> points, Style style) : pathPoints(std::move(points)), style_(std::move(style)) {}

    /// Adds a point between the ends of the nearest side.
    void addAutoPoint(Vec2 point);
    void rebuild();

    void awake() override;

private:
    Style style_;
};

}  // namespace mire
