/*
 * Turns shapes into points and indices in a shared `DrawList`. Quads and stamps meet in `addQuad`,
 * triangles and strips in `addVertices`; both move positions to world space, pack the colours and
 * call `select`, which picks the page, shader, blending and sampling. Indices count from the start
 * of the whole list, so each shape notes the size of the point list before adding to it, and its
 * indices are appended only after `select` has set the state.
 */
#include "engine/draw/painter.h"

#include <stdexcept>

#include "engine/draw/detail/draw_list.h"
#include "engine/draw/detail/view.h"
#include "engine/draw/renderer.h"

namespace mire {
namespace {

constexpr float kUnitsPerBlurStep = 0.025f;
/// Below this, what a shape saves by not blending is less than the cost of a draw call of its own.
constexpr float kLargePixels = 200 * 200;
/// Up to here the shader reads the full-size level anyway, and is a quarter faster if it need not work that out.
constexpr float kMaxTexelsPerPixel = 1.9f;
constexpr float kMaxSpinDegrees = 360;

/// Chooses the shader for an image that is not a mask, and its uniforms.
void applyMaterial(DrawState& state, const ImageData& image, const Material& material, float worldScale) {
    if (!(material.size > 0 || material.angle > 0)) return;
    const Vec2 low = image.onPage({0, 1}), high = image.onPage({1, 0}), size = image.bounds.size();
    const Vec2 uvPerUnit{(high.x - low.x) / size.x, (high.y - low.y) / size.y};
    state.frame = {low.x, low.y, high.x, high.y};
    // Under a material even an opaque image is blended.
    state.blend = true;
    // Blur wins if both a size and an angle are set.
    if (material.size > 0) {
        // The radius is fixed in world units, so it is divided by the object's scale before it
        // becomes texture coordinates: size 4 is 0.1 world units, or 0.05 of the image's own units
        // at scale 2.
        const Vec2 radius = uvPerUnit * (material.size * kUnitsPerBlurStep / worldScale);
        state.shader = Shader::blur;
        state.effect = {radius.x, radius.y};
    } else {
        // The pivot is the origin of the bounds, here as a fraction of the image: bounds from -0.5
        // to 1.5 put it at 0.25.
        const Vec2 pivot = image.onPage({-image.bounds.min.x / size.x, -image.bounds.min.y / size.y});
        state.shader = Shader::spin;
        state.effect = {pivot.x, pivot.y, uvPerUnit.x / uvPerUnit.y,
                        std::min(material.angle, kMaxSpinDegrees) * kDegToRad};
    }
}

}  // namespace

void Painter::quad(const Image& image, const Rect& area, Color color, const Rect& part) {
    addQuad(image, {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color, part);
}

void Painter::stamp(const Image& image, Vec2 position, Vec2 scale, float degrees, Color color) {
    const Rect area = image ? image.bounds() : Rect::around({}, {1, 1});
    // Scaling comes before turning. At 90 degrees and scale (2, 1), `across` is (0, 2) and `up` is
    // (-1, 0), so the image's point (1, 1) lands at (-1, 2) from `position`.
    const Vec2 turn = Vec2::fromAngle(degrees), across = turn * scale.x, up = Vec2{-turn.y, turn.x} * scale.y;
    const auto at = [&](float x, float y) { return position + across * x + up * y; };
    addQuad(image,
            {at(area.min.x, area.min.y), at(area.max.x, area.min.y), at(area.max.x, area.max.y),
             at(area.min.x, area.max.y)},
            color, kWholeImage);
}

void Painter::triangles(const Image& image, std::span<const Vertex> vertices, std::span<const int> indices, Wrap wrap) {
    // An incomplete last triangle is dropped: of 7 indices, 6 are used.
    indices = indices.first(indices.size() - indices.size() % 3);
    if (indices.empty()) return;
    // Checked before anything is added, so a throw leaves the list as it was. It also rejects an
    // empty vertex list, whose `front` `addVertices` would otherwise read.
    if (const auto [low, high] = std::ranges::minmax(indices); low < 0 || high >= std::ssize(vertices)) {
        throw std::out_of_range("a triangle names a vertex that does not exist");
    }
    const std::uint32_t first = addVertices(image, vertices, wrap);
    for (const int index : indices) list_.indices.push_back(first + index);
}

void Painter::strip(const Image& image, std::span<const Vertex> vertices, Wrap wrap) {
    if (vertices.size() < 3) return;
    const std::uint32_t first = addVertices(image, vertices, wrap);
    // Five vertices give three triangles: 0 1 2, 1 2 3 and 2 3 4.
    for (std::uint32_t i = first + 2; i < first + vertices.size(); ++i) {
        list_.indices.insert(list_.indices.end(), {i - 2, i - 1, i});
    }
}

void Painter::blurView(float size) {
    // The list takes pixels: size 4 at 100 pixels per unit is a radius of 10.
    if (size > 0) list_.blurView(size * kUnitsPerBlurStep * pixelsPerUnit());
}

float Painter::pixelsPerUnit() const { return view_.pixelsPerUnit(); }

Rect Painter::visibleArea() const { return inverseTransformed(view_.bounds(), toWorld_); }

void Painter::addQuad(const Image& image, const Vec2 (&corners)[4], Color color, const Rect& part) {
    const PackedColor packed = pack(color);
    const auto world = [&](int corner) { return toWorld_.point(corners[corner]).xy(); };
    const Vec2 a = world(0), b = world(1), c = world(2), d = world(3);
    const ImageData* const data = image.data();
    // The cross product of two sides is the area of the parallelogram, so turned and skewed quads
    // are measured rightly; `abs` allows for mirrored ones.
    const bool large = isLarge(std::abs(cross(b - a, d - a)));
    const auto shrinks = [&](float texels, Vec2 side) {
        // With 1000 texels over 400 pixels this holds, as 1000 exceeds 760; with 700 it does not.
        // `abs` is for a `part` whose corners are swapped.
        return std::abs(texels) > side.length() * pixelsPerUnit() * kMaxTexelsPerPixel;
    };
    // Small quads ask for mipmaps whatever their ratio, so that they do not differ in sampling
    // from one another; only large ones are tested.
    const bool mipmapped = data && (!large || shrinks(part.size().x * data->rect.width, b - a) ||
                                    shrinks(part.size().y * data->rect.height, d - a));
    select(data, {.mipmapped = mipmapped}, large && packed.back() == UINT8_MAX);

    const Vec2 low = data ? data->onPage(part.min) : Vec2{}, high = data ? data->onPage(part.max) : Vec2{};
    const auto first = static_cast<std::uint32_t>(list_.points.size());
    list_.points.insert(
        list_.points.end(),
        {{a, low, packed}, {b, {high.x, low.y}, packed}, {c, high, packed}, {d, {low.x, high.y}, packed}});
    list_.indices.insert(list_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::uint32_t Painter::addVertices(const Image& image, std::span<const Vertex> vertices, Wrap wrap) {
    // A repeating image needs a page to itself: coordinates beyond 0 to 1 would otherwise reach
    // its neighbours in the pack.
    const ImageData* const data = image && wrap == Wrap::repeat ? &image.data()->alone() : image.data();
    const auto first = static_cast<std::uint32_t>(list_.points.size());
    const Vec2 start = toWorld_.point(vertices.front().position).xy();
    Rect extent{start, start};
    bool solid = true;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = toWorld_.point(vertex.position).xy();
        const PackedColor packed = pack(vertex.color);
        list_.points.push_back({position, data ? data->onPage(vertex.uv) : Vec2{}, packed});
        extent = united(extent, {position, position});
        solid = solid && packed.back() == UINT8_MAX;
    }
    // Size is judged by the rectangle around all the vertices, not by the triangles' own area. One
    // translucent vertex is enough to make the shape blend.
    select(data, {.repeat = wrap == Wrap::repeat, .mipmapped = true},
           solid && isLarge(extent.size().x * extent.size().y));
    return first;
}

void Painter::select(const ImageData* image, Sampling sampling, bool solid) {
    if (!image) return list_.use({.blend = !solid});
    // Mipmaps are used for baked pages only, whatever the caller asked.
    sampling.mipmapped = sampling.mipmapped && image->page->isBaked();
    DrawState state{.page = image->page.get(),
                    .shader = Shader::textured,
                    .blend = !(solid && image->opaque),
                    .sampling = sampling};
    // While a mask is being written, the image's alpha is compared with a cutoff and the
    // renderer's material is left out.
    if (list_.stencil == Stencil::write) {
        state.shader = Shader::mask;
        state.effect = {list_.alphaCutoff};
    } else {
        applyMaterial(state, *image, renderer_.material, toWorld_.xAxis.length());
    }
    list_.use(state);
}

// At 100 pixels per unit, 4 square world units are just enough.
bool Painter::isLarge(float worldArea) const { return worldArea * pixelsPerUnit() * pixelsPerUnit() >= kLargePixels; }

// With premultiplied alpha, a colour that covers nothing is simply added, so additive shapes batch with the others.
PackedColor Painter::pack(Color color) const {
    PackedColor packed = premultiplied(color * color_);
    // The zero alpha also keeps additive shapes from counting as solid, so they are always
    // blended.
    if (renderer_.additive) packed.back() = 0;
    return packed;
}

}  // namespace mire
