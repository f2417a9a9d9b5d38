/*
 * Turns a path of points into strips of vertices for lines and trails. `ribsOf` drops unusable
 * points and gives each one left a cut across the band and its share of the length; `fill` and
 * `tile` walk those cuts and look up width and colour by that share. With fewer than two usable
 * points there are no cuts, and the strips are empty.
 */
#include "engine/draw/detail/ribbon.h"

#include <vector>

namespace mire {
namespace {

/// How much wider than the band a sharp corner may grow.
constexpr float kMitreLimit = 2;
constexpr float kShortestSegment = 1e-4f;

/// A cut across the band at one point of its path.
struct Rib {
    Vec2 centre;
    Vec2 across;  ///< to the left, of the length that gives a half width of 1
    float along;  ///< 0 to 1
};

// Dividing by the cosine of half the turn keeps the band's width round a corner: the length is
// 1.41 at a right angle and at most 2. At either end one direction is zero and the other decides
// alone; on a full reversal the mean is zero, so `in` is used.
Vec2 mitre(Vec2 in, Vec2 out) {
    const Vec2 mean = (in + out).normalized(), tangent = mean == Vec2{} ? in : mean;
    const float cosine = std::max({dot(tangent, in), dot(tangent, out), 1 / kMitreLimit});
    return Vec2{-tangent.y, tangent.x} / cosine;
}

std::vector<Rib> ribsOf(std::span<const Vec2> points) {
    std::vector<Rib> ribs;
    float length = 0;
    for (const Vec2 point : points) {
        if (!point.isFinite()) continue;
        // Measured from the last point kept, so tiny steps add up until one is far enough. With
        // two ribs the total is at least 1e-4, and can divide below.
        const float segment = ribs.empty() ? 0 : distance(ribs.back().centre, point);
        if (ribs.empty() || segment >= kShortestSegment) ribs.push_back({point, {}, length += segment});
    }
    if (ribs.size() < 2) return {};

    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const Vec2 in = i > 0 ? ribs[i].centre - ribs[i - 1].centre : Vec2{};
        const Vec2 out = i + 1 < ribs.size() ? ribs[i + 1].centre - ribs[i].centre : Vec2{};
        ribs[i].across = mitre(in.normalized(), out.normalized());
        ribs[i].along /= length;
    }
    return ribs;
}

}  // namespace

Rect Ribbon::bounds() const {
    if (points.empty()) return {};
    Rect area{points[0], points[0]};
    for (const Vec2 point : points) area = area.including(point);
    return area.grown(std::max(firstWidth, lastWidth) / 2 * kMitreLimit);
}

void Ribbon::fill(Painter& painter, float softness) const {
    std::vector<Vertex> leftEdge, core, rightEdge;
    for (const Rib& rib : ribsOf(points)) {
        const float width = lerp(firstWidth, lastWidth, rib.along);
        // For width 10 and softness 2 the half widths are 4 and 6, so the fade is centred on the
        // nominal edge at 5.
        const Vec2 inner = rib.across * (std::max(0.f, width - softness) / 2), outer = inner + rib.across * softness;
        Color color = gradient ? gradient->evaluate(rib.along) : Color{};
        color.a *= inverseLerp(0, softness, width);  // what is thinner than its edges grows faint instead

        const Vertex left{rib.centre + inner, {}, color}, right{rib.centre - inner, {}, color};
        leftEdge.insert(leftEdge.end(), {{rib.centre + outer, {}, color.withAlpha(0)}, left});
        core.insert(core.end(), {left, right});
        rightEdge.insert(rightEdge.end(), {right, {rib.centre - outer, {}, color.withAlpha(0)}});
    }
    for (const auto* strip : {&leftEdge, &core, &rightEdge}) painter.strip({}, *strip);
}

void Ribbon::tile(Painter& painter, const Image& image, float tiles) const {
    std::vector<Vertex> strip;
    for (const Rib& rib : ribsOf(points)) {
        const Vec2 side = rib.across * (lerp(firstWidth, lastWidth, rib.along) / 2);
        const Color color = gradient ? gradient->evaluate(rib.along) : Color{};
        // With more than one tile, u passes 1, hence the repeating wrap.
        strip.push_back({rib.centre + side, {rib.along * tiles, 1}, color});
        strip.push_back({rib.centre - side, {rib.along * tiles, 0}, color});
    }
    painter.strip(image, strip, Wrap::repeat);
}

}  // namespace mire
