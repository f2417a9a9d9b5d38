#pragma once

#include "engine/draw/sprite.h"

namespace mire {

/// The geometry that sprites and masks share.
struct SpriteShape {
    const Image& image;
    DrawMode mode;
    Vec2 size;
    /// -1 on each axis that is flipped.
    Vec2 mirror{1, 1};
    Vec2 scroll;

    Rect bounds() const;
    void draw(Painter& painter) const;
};

}  // namespace mire
