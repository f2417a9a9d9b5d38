#pragma once

#include "engine/draw/renderer.h"

namespace mire {

enum class DrawMode : std::uint8_t {
    simple,  ///< at the image's own size
    sliced,  ///< stretched to `size`; the image's borders, if it has any, keep their width
    tiled,   ///< repeated over `size`, from the bottom left
    fitted,  ///< as large as fits in `size`, undistorted and centred on the object whatever its pivot: for icons
};

/// Draws an image.
///
///     coin.with<Sprite>("ui/coin");
///     panel.with<Sprite>("ui/panel", Vec2{6, 4});
///     fence.with<Sprite>("farm/fence", Vec2{24, 1}, DrawMode::tiled);
///     icon.with<Sprite>("items/mallet", Vec2{1, 1}, DrawMode::fitted);
class Sprite : public Renderer {
public:
    Image image;
    DrawMode mode = DrawMode::simple;
    /// These mirror it about the pivot.
    bool flipX = false, flipY = false;
    /// In local units; not for simple sprites. When sliced or tiled, the pivot keeps its relative place.
    Vec2 size;
    /// Slides the tiles of a tiled sprite by that many units.
    Vec2 scroll;

    Sprite() = default;
    explicit Sprite(Image picture, Color tint = {}) : image(std::move(picture)) { color = tint; }
    Sprite(Image picture, Vec2 extent, Color tint = {}) : Sprite(std::move(picture), extent, DrawMode::sliced, tint) {}
    Sprite(Image picture, Vec2 extent, DrawMode drawMode, Color tint = {})
        : image(std::move(picture)), mode(drawMode), size(extent) {
        color = tint;
    }

    Rect localBounds() const override;

protected:
    void draw(Painter& painter) override;
};

}  // namespace mire
