/*
 * Keeps a collider, a mesh and a line in step with one list of points. The components must be
 * added in awake before rebuild looks them up and refills them. A point added by addAutoPoint
 * changes the list alone until the next rebuild.
 */
#include "shell/behaviours/path_terrain.h"

#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/physics/collider.h"
#include "shell/behaviours/draw_poly.h"

namespace mire {
namespace {

float distanceToSide(Vec2 point, Vec2 from, Vec2 to) {
    // The dot products tell how far along the side the point falls. For (1, 3) and a side from (0,
    // 0) to (4, 0) that is 4 / 16, so the distance is measured from (1, 0) and is 3.
    const Vec2 side = to - from;
    return distance(point, lerp(from, to, inverseLerp(0, dot(side, side), dot(point - from, side))));
}

}  // namespace

void PathTerrain::awake() {
    object().with<Mesh>(style_.fill, style_.fillColor).with<Line>(pathPoints, style_.edgeWidth, style_.edgeColor);
    object().with<PolygonCollider>();
    rebuild();
}

void PathTerrain::addAutoPoint(Vec2 point) {
    const std::size_t count = pathPoints.size();
    std::size_t place = count;
    float nearest = INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        const float gap = distanceToSide(point, pathPoints[i], pathPoints[(i + 1) % count]);
        if (gap >= nearest) continue;
        nearest = gap;
        // For the closing side this is the end of the list. Of two equally near sides the first is
        // kept.
        place = i + 1;
    }
    pathPoints.insert(pathPoints.begin() + place, point);
}

void PathTerrain::rebuild() {
    object().get<PolygonCollider>().setPoints(pathPoints);

    Mesh& mesh = object().get<Mesh>();
    mesh.vertices.clear();
    for (const Vec2 point : pathPoints) mesh.vertices.push_back({.position = point, .uv = point});
    mesh.triangles = DrawPoly::Triangulator(pathPoints).Triangulate();

    std::vector<Vec2>& edge = object().get<Line>().points = pathPoints;
    // Closes the drawn edge only; pathPoints stays open.
    if (!edge.empty()) edge.push_back(pathPoints.front());
}

}  // namespace mire
