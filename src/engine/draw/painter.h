#pragma once

#include <array>
#include <span>

#include "engine/draw/image.h"

namespace mire {

class DrawList;
class Renderer;
struct Sampling;
struct View;

/// A corner of a triangle. `uv` runs from (0, 0) at the image's bottom left to (1, 1) at its top right.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Whether texture coordinates beyond 0 to 1 repeat the image. One that repeats is not batched with its pack.
enum class Wrap { none, repeat };

/// What a renderer draws with. Positions are in its object's space, or in the world's if it is `inWorldSpace`. Its
/// colour, material, blending and masking are applied for it. With an empty image, a shape is filled with plain colour.
class Painter {
public:
    static constexpr Rect kWholeImage{{0, 0}, {1, 1}};

    /// Stretches `part` of the image over `area`. An area whose corners are swapped mirrors it.
    void quad(const Image& image, const Rect& area, Color color = {}, const Rect& part = kWholeImage);
    /// The image at its own size with its pivot at `position`, scaled, then turned by `degrees`.
    void stamp(const Image& image, Vec2 position, Vec2 scale, float degrees, Color color = {});
    /// Three indices make a triangle, of either winding. Throws if one is out of range.
    void triangles(const Image& image, std::span<const Vertex> vertices, std::span<const int> indices,
                   Wrap wrap = Wrap::none);
    /// Each vertex makes a triangle with the two before it.
    void strip(const Image& image, std::span<const Vertex> vertices, Wrap wrap = Wrap::none);
    /// Blurs all that has been drawn so far by a radius of `size` (see `Material`).
    void blurView(float size);

    /// Pixels of the picture being drawn to one world unit.
    float pixelsPerUnit() const;
    /// A rectangle that holds all that can be seen, in the space of the positions.
    Rect visibleArea() const;

private:
    friend class Stage;

    Painter(DrawList& list, const View& view, const Renderer& renderer, const Matrix& toWorld, Color color)
        : list_(list), view_(view), renderer_(renderer), toWorld_(toWorld), color_(color) {}

    /// `corners` run counter-clockwise from the image's bottom left.
    void addQuad(const Image& image, const Vec2 (&corners)[4], Color color, const Rect& part);
    /// Returns the index of the first.
    std::uint32_t addVertices(const Image& image, std::span<const Vertex> vertices, Wrap wrap);
    /// Makes the list ready for a shape of that image. `solid`: no colour of it is translucent and it is large.
    void select(const ImageData* image, Sampling sampling, bool solid);
    bool isLarge(float worldArea) const;
    std::array<std::uint8_t, 4> pack(Color color) const;

    DrawList& list_;
    const View& view_;
    const Renderer& renderer_;
    Matrix toWorld_;
    Color color_;
};

}  // namespace mire
