/*
 * Answers overlap, containment and ray queries for outlines, open chains and lone points, each
 * thickened by `radius`. `finish` must follow any change of the points: it empties unusable shapes
 * and sets the bounds by which `contains` and `overlaps` turn away far cases early. The queries
 * then walk the segments, by `gap` for nearness or by `Ray` for the nearest hit.
 */
#include "engine/physics/detail/shape.h"

namespace mire::detail {
namespace {

constexpr float kMinArea = 1e-9f;

struct Segment {
    Vec2 from, to;

    Rect bounds() const {
        return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
    }
};

// A lone point counts as one segment of no length.
std::size_t segmentCount(const Shape& shape) {
    return shape.closed || shape.points.size() < 2 ? shape.points.size() : shape.points.size() - 1;
}

Segment segmentOf(const Shape& shape, std::size_t index) {
    // After the last point comes the first, which closes an outline and gives a lone point a
    // segment to itself.
    return {shape.points[index], shape.points[index + 1 < shape.points.size() ? index + 1 : 0]};
}

float gap(Vec2 point, const Segment& segment) {
    const Vec2 along = segment.to - segment.from, toPoint = point - segment.from;
    const float lengthSquared = dot(along, along);
    // The clamp keeps to the segment's ends: from (7, 4) to (0, 0)–(4, 0) it turns 1.75 into 1,
    // for a gap of 5. With no length, the start is used instead of dividing by zero.
    return distance(toPoint, along * (lengthSquared > 0 ? clamp01(dot(toPoint, along) / lengthSquared) : 0));
}

bool straddles(const Segment& segment, const Segment& line) {
    const Vec2 along = line.to - line.from;
    // An end right on the line gives 0 and does not count; `gap` then finds the touch by its end
    // distances.
    return cross(along, segment.from - line.from) * cross(along, segment.to - line.from) < 0;
}

float gap(const Segment& a, const Segment& b) {
    if (straddles(a, b) && straddles(b, a)) return 0;
    return std::min({gap(a.from, b), gap(a.to, b), gap(b.from, a), gap(b.to, a)});
}

/// A ray that keeps the nearest of the surfaces that it is tried against.
struct Ray {
    Vec2 origin, direction;
    float reach;
    std::optional<Shape::Hit> hit;

    void take(float distance, Vec2 normal) {
        if (distance < 0 || distance > reach) return;
        reach = distance;
        hit = {distance, normal};
    }

    // Each end's side of the ray is worked out alone, so a ray through a corner cannot slip between its two segments.
    void trySegment(const Segment& segment) {
        const float fromSide = cross(direction, segment.from - origin), toSide = cross(direction, segment.to - origin);
        // Both zero means that the segment lies along the ray or has no length, and the fraction
        // below would be 0 / 0.
        if (fromSide * toSide > 0 || fromSide == toSide) return;
        const Vec2 along = segment.to - segment.from;
        const Vec2 normal = Vec2{along.y, -along.x} / along.length();
        // From (0, 0) along (1, 0), the segment (5, 2)–(5, -1) has sides 2 and -1: two thirds
        // along it is (5, 0), at distance 5. The normal is turned to face the ray.
        take(dot(segment.from - origin + along * (fromSide / (fromSide - toSide)), direction),
             dot(normal, direction) > 0 ? -normal : normal);
    }

    void tryCircle(Vec2 centre, float radius) {
        const float aside = cross(direction, centre - origin);
        if (std::abs(aside) > radius) return;
        // The near side only: radius 5 and 3 aside leave 4, so a centre 10 ahead is hit at 6.
        const float distance = dot(centre - origin, direction) - std::sqrt(radius * radius - aside * aside);
        take(distance, (origin - centre + direction * distance) / radius);
    }

    void tryCapsule(const Segment& core, float radius) {
        const Vec2 along = (core.to - core.from).normalized();
        const Vec2 side = Vec2{along.y, -along.x} * radius;
        trySegment({core.from + side, core.to + side});
        trySegment({core.from - side, core.to - side});
        tryCircle(core.from, radius);
        tryCircle(core.to, radius);
    }
};

}  // namespace

// Measured from the first corner, which keeps the digits of an outline far from the origin.
float signedArea(const std::vector<Vec2>& outline) {
    // Sums triangles fanned from the first corner: the unit square gives (1 + 1) / 2 = 1, or -1
    // when walked clockwise.
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

void Shape::finish() {
    if (!isSane(radius) || !std::ranges::all_of(points, [](Vec2 point) { return isSane(point); })) points.clear();
    bounds = {};
    if (empty()) return;

    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    bounds = Rect{{left.x, bottom.y}, {right.x, top.y}}.grown(radius);
    // A lone point with a radius has bounds with a size and stays; without one it goes.
    if (closed ? std::abs(signedArea(points)) < kMinArea : bounds.size() == Vec2{}) points.clear();
}

bool Shape::contains(Vec2 point) const {
    if (!bounds.contains(point)) return false;
    bool inside = false;
    for (std::size_t i = 0; i < segmentCount(*this); ++i) {
        const Segment segment = segmentOf(*this, i);
        if (segment.bounds().grown(radius).contains(point) && gap(point, segment) <= radius) return true;
        // Inside an outline, an odd number of its segments lie to the right.
        const bool rises = segment.to.y > point.y;
        // An end level with the point counts as below, so an outline passing through that height
        // at a corner is not counted twice.
        if (rises == (segment.from.y > point.y)) continue;
        // For (1, 1) in a square from (0, 0) to (2, 2), the right edge flips `inside` and the left
        // one does not.
        if (rises == (cross(segment.to - segment.from, point - segment.from) > 0)) inside = !inside;
    }
    return closed && inside;
}

bool Shape::overlaps(const Shape& other) const {
    if (empty() || other.empty() || !bounds.overlaps(other.bounds)) return false;
    // Finds a shape lying wholly within the other, where no segments need come near; one point of
    // each is enough for that.
    if (contains(other.points.front()) || other.contains(points.front())) return true;
    for (std::size_t i = 0; i < segmentCount(*this); ++i) {
        const Segment segment = segmentOf(*this, i);
        if (!segment.bounds().grown(radius).overlaps(other.bounds)) continue;
        for (std::size_t j = 0; j < segmentCount(other); ++j) {
            if (gap(segment, segmentOf(other, j)) <= radius + other.radius) return true;
        }
    }
    return false;
}

std::optional<Shape::Hit> Shape::raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    if (contains(origin)) return Hit{0, -direction};
    // `direction` must have length 1, since distances come from dot products with it. The origin
    // is outside by now, so near sides are all that count.
    Ray ray{origin, direction, maxDistance};
    for (std::size_t i = 0; i < segmentCount(*this); ++i) {
        radius > 0 ? ray.tryCapsule(segmentOf(*this, i), radius) : ray.trySegment(segmentOf(*this, i));
    }
    return ray.hit;
}

}  // namespace mire::detail
