/*
 * Draws rectangles in one colour or a vertical gradient, and asks the painter to blur the view.
 */
#include "engine/draw/fill.h"

namespace mire {

void Fill::draw(Painter& painter) {
    const Rect area = localBounds();
    // A single colour has no interval, and the division below would be by zero.
    if (gradient.size() < 2) return painter.quad({}, area, gradient.empty() ? Color{} : gradient.front());

    std::vector<Vertex> edges;
    for (std::size_t i = 0; i < gradient.size(); ++i) {
        // Three colours on a height of 10 lie at 5, 0 and -5.
        const float y = lerp(area.max.y, area.min.y, static_cast<float>(i) / (gradient.size() - 1));
        for (const float x : {area.min.x, area.max.x}) edges.push_back({.position = {x, y}, .color = gradient[i]});
    }
    painter.strip({}, edges);
}

Rect ViewBlur::localBounds() const {
    constexpr float kEverywhere = 1e9f;
    return Rect{}.grown(kEverywhere);
}

void ViewBlur::draw(Painter& painter) { painter.blurView(material.size); }

}  // namespace mire
