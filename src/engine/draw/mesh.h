#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace mire {

/// Triangles built by code, in its object's space.
class Mesh : public Renderer {
public:
    std::vector<Vertex> vertices;
    /// Three indices into `vertices` for each, of either winding.
    std::vector<int> triangles;
    /// Repeats once for each unit of the texture coordinates. Without one, the triangles are filled with plain colour.
    Image image;

    explicit Mesh(Image pattern = {}, Color tint = {}) : image(std::move(pattern)) { color = tint; }

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;
};

}  // namespace mire
