/*
 * Measures and draws a mask with the sprites' shape code, leaving flip and scroll at its defaults.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/draw/detail/sprite_shape.h"

namespace mire {

Rect SpriteMask::localBounds() const { return SpriteShape{image, mode, size}.bounds(); }

void SpriteMask::draw(Painter& painter) { SpriteShape{image, mode, size}.draw(painter); }

}  // namespace mire
