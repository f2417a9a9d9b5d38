/*
 * Measures and draws a sprite through a shape built afresh from its fields, so a changed field
 * counts from the next call on.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/detail/sprite_shape.h"

namespace mire {
namespace {

SpriteShape shapeOf(const Sprite& sprite) {
    return {
        sprite.image, sprite.mode, sprite.size, {sprite.flipX ? -1.f : 1.f, sprite.flipY ? -1.f : 1.f}, sprite.scroll};
}

}  // namespace

Rect Sprite::localBounds() const { return shapeOf(*this).bounds(); }

void Sprite::draw(Painter& painter) { shapeOf(*this).draw(painter); }

}  // namespace mire
