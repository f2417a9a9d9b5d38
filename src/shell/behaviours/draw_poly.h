#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

/// Keeps its object's `Mesh` in the shape of its `PolygonCollider`. The mesh's image repeats once in each local unit.
///
///     hill.with<PolygonCollider>(outline).with<Mesh>("farm/soil").with<DrawPoly>(Color{});
class DrawPoly : public Behaviour {
public:
    /// Cuts a simple polygon, wound either way, into triangles by clipping its ears.
    class Triangulator {
    public:
        explicit Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

        /// Three indices for each clockwise triangle. An outline that crosses itself gives those found until then.
        std::vector<int> Triangulate() const;
        /// Above 0 for corners listed counter-clockwise.
        float Area() const;
        /// Whether corner `V[v]`, between `V[u]` and `V[w]`, is an ear among the first `n` corners of `V`.
        bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
        /// For a counter-clockwise triangle; its edges count as inside.
        static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

    private:
        std::vector<Vec2> m_points;
    };

    /// Saturated yellow, unless told otherwise.
    Color vertexColor;

    explicit DrawPoly(Color tint = {255, 255, 0, 1}) : vertexColor(tint) {}

    void update() override;
};

}  // namespace mire
