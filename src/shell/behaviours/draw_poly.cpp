/*
 * Copies the collider's outline into the mesh on each update and cuts it into triangles when it
 * has changed. Triangulate walks round the remaining corners, asks Snip whether one is an ear, and
 * removes it until two corners are left.
 */
#include "shell/behaviours/draw_poly.h"

#include <limits>
#include <numeric>

#include "engine/draw/mesh.h"
#include "engine/physics/collider.h"

namespace mire {

void DrawPoly::update() {
    const std::vector<Vec2>& points = object().get<PolygonCollider>().points();
    Mesh& mesh = object().get<Mesh>();
    // The old vertices are the record of the last outline, so this must come before they are
    // cleared. They are refilled even when nothing moved, which lets a new `vertexColor` show.
    if (!std::ranges::equal(points, mesh.vertices, {}, {}, &Vertex::position)) {
        mesh.triangles = Triangulator(points).Triangulate();
    }
    mesh.vertices.clear();
    for (const Vec2 point : points) mesh.vertices.push_back({point, point, vertexColor});
}

std::vector<int> DrawPoly::Triangulator::Triangulate() const {
    std::vector<int> corners(m_points.size());
    std::iota(corners.begin(), corners.end(), 0);
    // Snip takes a left turn for a convex corner, so the corners must run counter-clockwise.
    if (Area() <= 0) std::ranges::reverse(corners);

    std::vector<int> indices;
    int left = static_cast<int>(corners.size());
    int triesLeft = 2 * left;
    for (int v = left - 1; left > 2;) {
        // Twice round without an ear: the outline crosses itself or has no area.
        if (triesLeft-- <= 0) return indices;
        const int u = v % left;
        v = (u + 1) % left;
        const int w = (v + 1) % left;
        if (!Snip(u, v, w, left, corners)) continue;
        indices.insert(indices.end(), {corners[u], corners[v], corners[w]});
        corners.erase(corners.begin() + v);
        // Each ear found renews the allowance: a square starts with 8 tries and has 6 after its
        // first ear.
        triesLeft = 2 * --left;
    }
    // Turns every triangle clockwise: 0, 1, 2 becomes 2, 1, 0.
    std::ranges::reverse(indices);
    return indices;
}

float DrawPoly::Triangulator::Area() const {
    float sum = 0;
    // p trails q by one and starts at the last corner, which brings in the closing edge.
    for (std::size_t q = 0, p = m_points.size() - 1; q < m_points.size(); p = q++)
        sum += cross(m_points[p], m_points[q]);
    return sum / 2;
}

bool DrawPoly::Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const Vec2 a = m_points[V[u]], b = m_points[V[v]], c = m_points[V[w]];
    // A reflex or straight corner, or one too thin to draw.
    if (cross(b - a, c - a) < std::numeric_limits<float>::min()) return false;
    for (int p = 0; p < n; ++p) {
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, m_points[V[p]])) return false;
    }
    return true;
}

bool DrawPoly::Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
    return cross(C - B, P - B) >= 0 && cross(A - C, P - C) >= 0 && cross(B - A, P - A) >= 0;
}

}  // namespace mire
