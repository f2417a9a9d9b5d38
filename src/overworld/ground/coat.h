#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/draw/painter.h"
#include "overworld/ground/field.h"

namespace mire {

/// One layer of the ground's picture: triangles with one image or none, filed by place so that only those near the view
/// are drawn.
class Coat {
public:
    using Paint = std::function<Color(Vec2)>;

    struct Stroke {
        float width;
        /// From the outline to the middle of the stroke: out of the shape, and then down the picture.
        float outward = 0, drop = 0;
    };

    /// A coat holds either fills and polygons, or strokes.
    void fill(const Field& shape, const Paint& paint, const Field* cover = nullptr);
    void polygon(std::span<const Vertex> corners);
    void stroke(const Field::Segment& segment, const Stroke& style, const Paint& paint);

    /// Buffers that are kept between frames.
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<int> triangles;
    };
    void draw(Painter& painter, Batch& batch) const;

private:
    struct Patch : Batch {
        Rect bounds;
    };

    Image image_;
    std::vector<Patch> patches_;
    std::map<Cell, std::size_t> patchAt_;
};

}  // namespace mire
