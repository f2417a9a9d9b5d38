#pragma once

#include "engine/draw/renderer.h"
#include "engine/draw/texture.h"

namespace mire {

/// A component that acts on every renderer on or below its object, while it is enabled.
class DrawGroup : public Component {
protected:
    enum class Kind { tint, mask, cull, texture };
    explicit DrawGroup(Kind kind) : kind_(kind) {}

private:
    friend class Stage;

    void onEnable() final;
    void onDisable() final;

    Kind kind_;
};

/// Tints or fades a subtree: its colour multiplies that of each renderer. Nested groups multiply too.
class TintGroup : public DrawGroup {
public:
    Color color;

    explicit TintGroup(Color tint = {}) : DrawGroup(Kind::tint), color(tint) {}
};

/// The scope of masks. A renderer obeys the `SpriteMask`s that have the same nearest group as itself, and no others;
/// all that is under no group shares one scope.
///
///     bar.with<MaskGroup>(Masking::inside).with<SpriteMask>("ui/barFill", Vec2{3, 0.4f});
class MaskGroup : public DrawGroup {
public:
    /// Holds for the renderers of this scope whose own `masking` is `none`.
    Masking contents;

    explicit MaskGroup(Masking masking = Masking::none) : DrawGroup(Kind::mask), contents(masking) {}
};

/// Makes a subtree cost nothing while `area` is out of view. For scenery, in patches of about a screen.
class CullGroup : public DrawGroup {
public:
    /// In its object's space.
    Rect area;

    explicit CullGroup(Rect localArea = {}) : DrawGroup(Kind::cull), area(localArea) {}
    /// Sets `area` to hold the renderers that are now below it, active or not, and `margin` more.
    void fit(float margin = 0);

private:
    friend class Stage;

    std::vector<Renderer*> members_;
};

/// Draws a subtree into a texture instead of the view, whenever a frame is drawn. The texture shows as much of the
/// world, about this object's position, as it covers itself at its own size.
class RenderTexture : public DrawGroup {
public:
    Color backgroundColor{0, 0, 0, 0};

    RenderTexture(int width, int height, float pixelsPerUnit = 100)
        : DrawGroup(Kind::texture), texture_(width, height, pixelsPerUnit) {}

    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
};

}  // namespace mire
