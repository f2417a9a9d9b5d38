/*
 * Draws a band through points with a `Ribbon`, tiled with the image if there is one and otherwise
 * filled.
 */
#include "engine/draw/line.h"

#include "engine/draw/detail/ribbon.h"

namespace mire {

Rect Line::localBounds() const { return Ribbon{points, width, width}.bounds(); }

void Line::draw(Painter& painter) {
    const Ribbon ribbon{points, width, width};
    if (image) return ribbon.tile(painter, image, tiles);

    const float scale = worldSpace ? 1 : object().matrix().largestScale();
    // The last argument is one pixel in the points' units: 0.01 for 50 pixels per unit at scale 2.
    // A scale of zero would divide by zero.
    if (scale > 0) ribbon.fill(painter, 1 / (painter.pixelsPerUnit() * scale));
}

}  // namespace mire
