/*
 * Sorts polygons into patches by the square that their middle falls in, then at draw time joins
 * the patches that touch the view into one batch for a single painter call. Fills and strokes both
 * end in polygon(), the one place where patches grow.
 */
#include "overworld/ground/coat.h"

#include <array>

namespace mire {
namespace {

constexpr float kPatchSide = 2.56f;
/// The stroke's image fades out at both edges, which is what smooths every outline; this is its share that is solid.
constexpr float kSolidShare = 0.75f;

}  // namespace

void Coat::fill(const Field& shape, const Paint& paint, const Field* cover) {
    std::vector<Vertex> corners;
    shape.forEachPiece(
        [&](std::span<const Vec2> piece) {
            corners.clear();
            for (const Vec2 point : piece) corners.push_back({.position = point, .color = paint(point)});
            polygon(corners);
        },
        cover);
}

void Coat::polygon(std::span<const Vertex> corners) {
    // Needs three corners or more, in convex order, as they are fanned from the first one below. A
    // polygon across a border goes whole into one patch, whose bounds stretch to hold it.
    const Vec2 middle = (corners[0].position + corners[2].position) / 2;
    const Cell place{floorToInt(middle.x / kPatchSide), floorToInt(middle.y / kPatchSide)};
    const auto [entry, isNew] = patchAt_.try_emplace(place, patches_.size());
    if (isNew) patches_.push_back({{}, {middle, middle}});

    Patch& patch = patches_[entry->second];
    const int first = static_cast<int>(patch.vertices.size());
    for (const Vertex& corner : corners) patch.bounds = patch.bounds.including(corner.position);
    patch.vertices.insert(patch.vertices.end(), corners.begin(), corners.end());
    // Four corners that start at 10 give the triangles 10, 11, 12 and 10, 12, 13.
    for (int n = 2; n < std::ssize(corners); ++n) {
        patch.triangles.insert(patch.triangles.end(), {first, first + n - 1, first + n});
    }
}

void Coat::stroke(const Field::Segment& segment, const Stroke& style, const Paint& paint) {
    if (!image_) image_ = "overworld/ground/stroke";
    const Color color = paint(segment.middle());
    const auto corner = [&](const Field::Rim& rim, float v) {
        // With no outward shift, a width of 0.3 makes a quad 0.4 wide, from 0.2 inside the outline
        // to 0.2 outside.
        const float out = style.outward + (v - 0.5f) * style.width / kSolidShare;
        return Vertex{rim.point + rim.normal * out - Vec2{0, style.drop}, {0.5f, v}, color};
    };
    polygon(std::array{corner(segment.from, 0), corner(segment.from, 1), corner(segment.to, 1), corner(segment.to, 0)});
}

void Coat::draw(Painter& painter, Batch& batch) const {
    const Rect view = painter.visibleArea();
    batch.vertices.clear();
    batch.triangles.clear();
    for (const Patch& patch : patches_) {
        if (!patch.bounds.overlaps(view)) continue;
        const int first = static_cast<int>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), patch.vertices.begin(), patch.vertices.end());
        // Patch indices count from 0, so behind 10 earlier vertices index 3 becomes 13.
        for (const int index : patch.triangles) batch.triangles.push_back(first + index);
    }
    painter.triangles(image_, batch.vertices, batch.triangles);
}

}  // namespace mire
