#pragma once

#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"

namespace mire {

/// A shape that is not seen itself, but decides where the renderers with a `masking` show, whatever their z. The masks
/// of one scope (see `MaskGroup`) add up. It is no `Sprite`, so a search for sprites does not find it.
class SpriteMask : public Renderer {
public:
    Image image;
    /// As for a sprite.
    DrawMode mode = DrawMode::simple;
    Vec2 size;
    /// The shape is where the image's alpha is at least this.
    float alphaCutoff = 0.5f;

    explicit SpriteMask(Image shape = {}) : image(std::move(shape)) {}
    SpriteMask(Image shape, Vec2 extent) : image(std::move(shape)), mode(DrawMode::sliced), size(extent) {}

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;
};

}  // namespace mire
