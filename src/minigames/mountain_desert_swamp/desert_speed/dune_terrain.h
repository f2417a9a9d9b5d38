#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/painter.h"
#include "engine/template.h"

namespace mire {

class Mesh;
class PathTerrain;
class Sprite;

/// The triangles of a segment's sand, in the segment's space.
struct SegmentMesh {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};

/// One strip of the dunes: its surface and the sand below it, in a slot along x.
class DS_TerrainSegment : public Behaviour {
public:
    Ref<PathTerrain> terrain;
    /// The outline drawn along the surface, and the light band just below it.
    Ref<Object> crest, shine;
    /// The darker sand deep below the surface.
    Ref<Mesh> shade;
    /// Ripples in the sand and things lying on it: a fixed pool, dealt out afresh from the slot on each move.
    std::vector<Ref<Sprite>> ripples, props;
    /// The segment's left end lies at x = `positionIndex` * the segment width, y = 0.
    int positionIndex = 0;

    /// The surface points, then two points far below its ends: the outline of the sand and of its collider.
    static std::vector<Vec2> outlineOf(const std::vector<Vec2>& pathPoints);

    void SetMesh(SegmentMesh mesh);
    /// Gives the collider, and the terrain's `pathPoints`, the outline of the sand below these surface points.
    void SetColliderPoints(const std::vector<Vec2>& pathPoints);
    /// After the other two: the line along the surface, and the sand's shading, ripples and props. `fromX` is where the
    /// segment starts in the world.
    void dress(const std::vector<Vec2>& pathPoints, float fromX);
};

/// Endless dunes: a pool of segments laid end to end, moved ahead as the view leaves them behind. The height is a fixed
/// function of x, so the same x always has the same ground.
class DS_TerrainGenerator : public Behaviour {
public:
    /// Each copy carries a `DS_TerrainSegment` and the tag "Ground".
    Template segmentTemplate;
    int numSegments = 20;
    float segmentWidth = 10;
    /// Surface points of one segment, both ends included.
    int segmentRes = 50;
    std::vector<Ref<DS_TerrainSegment>> segments;
    /// Sand that fills the view below the segments, at the origin of the world.
    Ref<Mesh> bedrock;

    /// The straight line down which the dunes fall to the right.
    static float BaselineY(float x) { return -0.2f * x; }
    /// The height of the dunes above the baseline: a first hill and valley, then overlapping waves.
    static float RelativePathYPosAtX(float x);
    static float GetPathPosY(float x) { return RelativePathYPosAtX(x) + BaselineY(x); }

    /// `segmentRes` points from `fromX` to `fromX` + `segmentWidth`, with x from the segment's left end.
    std::vector<Vec2> GetPathShape(float fromX) const;
    /// A new mesh of the sand inside the outline of a segment with these surface points.
    static SegmentMesh GenerateMesh(const std::vector<Vec2>& pathPoints);
    void SetSegmentPosition(DS_TerrainSegment& segment) const;
    void SetSegmentShape(DS_TerrainSegment& segment) const;
    /// The slot that a segment in `slot` moves to for a view from `left` to `right`.
    int recycledSlot(int slot, float left, float right) const;

    void awake() override;
    void lateUpdate() override;

private:
    void addSegment(int slot);
    /// Grows the pool until it spans the view and a width to each side, however far the camera has zoomed out.
    void coverView(float left, float right);
    void fillBelow(const Rect& view);
};

}  // namespace mire
