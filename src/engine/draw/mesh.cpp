/*
 * Hands triangles built by code to the painter, which checks their indices on each draw.
 */
#include "engine/draw/mesh.h"

#include "engine/draw/detail/view.h"

namespace mire {

Rect Mesh::localBounds() const {
    if (vertices.empty()) return {};
    // Starting from the first vertex keeps the origin out of the bounds unless the mesh reaches
    // it.
    Rect all{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) all = united(all, {vertex.position, vertex.position});
    return all;
}

void Mesh::draw(Painter& painter) { painter.triangles(image, vertices, triangles, Wrap::repeat); }

}  // namespace mire
