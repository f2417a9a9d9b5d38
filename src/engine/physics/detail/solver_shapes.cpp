#include "engine/physics/detail/solver_shapes.h"

#include <box2d/box2d.h>

#include "engine/physics/detail/convert.h"

namespace mire::detail {
namespace {

using Path = std::vector<Vec2>;
using Take = std::function<void(const b2Shape&)>;

/// Box2D asserts on corners that are closer together than its slop.
constexpr float kMinLength = 1.5f * b2_linearSlop;

std::vector<b2Vec2> cornersOf(const Path& path) {
    std::vector<b2Vec2> corners;
    for (Vec2 point : path) corners.push_back(toBox2d(point));
    return corners;
}

Path welded(const Path& path, bool closed) {
    Path kept;
    for (Vec2 point : path) {
        if (kept.empty() || distance(kept.back(), point) > kMinLength) kept.push_back(point);
    }
    while (closed && kept.size() > 1 && distance(kept.back(), kept.front()) <= kMinLength) kept.pop_back();
    return kept;
}

/// The corner at `index` of an outline, between its two neighbours.
Path cornerAt(const Path& outline, std::size_t index) {
    const std::size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool isConvex(const Path& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (signedArea(cornerAt(outline, i)) < 0) return false;
    }
    return true;
}

// The polygon is filled in by hand: its `Set` looks for a hull, and may abort when three corners lie nearly in a line.
void addConvex(const Path& outline, const Take& take) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(outline.size());
    float perimeter = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 side = outline[(i + 1) % polygon.m_count] - outline[i];
        perimeter += side.length();
        polygon.m_vertices[i] = toBox2d(outline[i]);
        polygon.m_normals[i] = toBox2d(Vec2{side.y, -side.x}.normalized());
        polygon.m_centroid += toBox2d(outline[i] / polygon.m_count);
    }
    // Area over perimeter is about half the thickness: a sliver thinner than the slop is left out.
    if (signedArea(outline) > perimeter * b2_linearSlop / 2) take(polygon);
}

/// Whether cutting that corner off a counter-clockwise outline leaves the rest whole.
bool isEar(const Path& outline, const Path& corner) {
    const auto inside = [&](Vec2 point) {
        for (int i = 0; i < 3; ++i) {
            if (point == corner[i] || cross(corner[(i + 1) % 3] - corner[i], point - corner[i]) < 0) return false;
        }
        return true;
    };
    return signedArea(corner) >= 0 && std::ranges::none_of(outline, inside);
}

// Every simple outline has an ear. One that crosses itself may run out of them, and the rest of it is dropped.
void addTriangles(Path outline, const Take& take) {
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Path corner = cornerAt(outline, i);
        if (isEar(outline, corner)) {
            addConvex(corner, take);
            outline.erase(outline.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
}

void addLoop(const Path& outline, const Take& take) {
    b2ChainShape chain;
    chain.CreateLoop(cornersOf(outline).data(), static_cast<int>(outline.size()));
    take(chain);
}

void addOutline(Path outline, bool needsMass, const Take& take) {
    if (outline.size() < 3) return;
    if (signedArea(outline) < 0) std::ranges::reverse(outline);
    if (outline.size() <= b2_maxPolygonVertices && isConvex(outline)) return addConvex(outline, take);
    needsMass ? addTriangles(std::move(outline), take) : addLoop(outline, take);
}

// A chain is solid from its right only, so a line is a loop that runs out along it and back again.
void addLine(Path line, const Take& take) {
    if (line.size() < 2) return;
    if (line.size() == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(toBox2d(line[0]), toBox2d(line[1]));
        return take(edge);
    }
    const Path back(line.rbegin() + 1, line.rend() - 1);
    line.insert(line.end(), back.begin(), back.end());
    addLoop(line, take);
}

void addRounded(const Path& core, float radius, const Take& take) {
    if (radius < kMinLength) return;
    b2CircleShape circle;
    circle.m_radius = radius;
    for (Vec2 centre : core) {
        circle.m_p = toBox2d(centre);
        take(circle);
    }
    if (core.size() < 2) return;
    // A polygon has a skin and a circle has none: the waist is that much thinner, to lie flush with the ends.
    const Vec2 along = (core[1] - core[0]).normalized();
    const Vec2 right = Vec2{along.y, -along.x} * (radius - b2_polygonRadius);
    addConvex({core[0] + right, core[1] + right, core[1] - right, core[0] - right}, take);
}

}  // namespace

void forEachSolverShape(const Shape& shape, bool needsMass, const Take& take) {
    Path path = welded(shape.points, shape.closed);
    if (shape.closed) return addOutline(std::move(path), needsMass, take);
    shape.radius > 0 ? addRounded(path, shape.radius, take) : addLine(std::move(path), take);
}

}  // namespace mire::detail
