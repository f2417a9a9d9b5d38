#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "shell/behaviours/path_terrain.h"

namespace mire {
namespace {

constexpr float kFirstHillEnd = 20, kBlendEnd = 30;
/// The height at the end of the first hill, where the waves take over.
constexpr float kFirstHillLast = -4.24264f;
/// The sand's outline reaches this far below each end of a segment's surface.
constexpr float kColliderDepth = 30;
/// The sand that lies below every segment, and the margin by which it passes the view's edges.
constexpr float kBedrockBelowBaseline = 20, kBedrockMargin = 2;
/// Segments that fall this many widths behind the view go ahead, and those this many widths beyond it come back.
constexpr float kWidthsBehind = 1, kWidthsAhead = 10;

}  // namespace

float DS_TerrainGenerator::RelativePathYPosAtX(float x) {
    if (x < kFirstHillEnd) return 6 * std::cos(x * kPi / 16);
    const float b = std::sin(x / 10);
    const float h = (4 - b) * std::sin(x / 14 - b) + 3 * std::sin(x / 4 + b) + 2 * std::sin(x / 6 - b);
    if (x < kBlendEnd) return lerp(kFirstHillLast, h, (x - kFirstHillEnd) / (kBlendEnd - kFirstHillEnd));
    return h;
}

std::vector<Vec2> DS_TerrainGenerator::GetPathShape(float fromX) const {
    std::vector<Vec2> points;
    points.reserve(segmentRes);
    for (int i = 0; i < segmentRes; ++i) {
        const float localX = segmentWidth * static_cast<float>(i) / static_cast<float>(segmentRes - 1);
        points.push_back({localX, GetPathPosY(fromX + localX)});
    }
    return points;
}

void DS_TerrainSegment::SetShape(const std::vector<Vec2>& pathPoints) {
    std::vector<Vec2> outline = pathPoints;
    outline.push_back(pathPoints.back() - Vec2{0, kColliderDepth});
    outline.push_back(pathPoints.front() - Vec2{0, kColliderDepth});
    terrain->pathPoints = std::move(outline);
    terrain->rebuild();
    // The sand's own outline would draw the seams and the bottom; only the surface is outlined.
    terrain->object().get<Line>().setEnabled(false);
    crest->get<Line>().points = pathPoints;
    shine->get<Line>().points = pathPoints;
}

void DS_TerrainGenerator::SetSegmentPosition(DS_TerrainSegment& segment) const {
    segment.object().setPosition({static_cast<float>(segment.positionIndex) * segmentWidth, 0, 0});
}

void DS_TerrainGenerator::SetSegmentShape(DS_TerrainSegment& segment) const {
    segment.SetShape(GetPathShape(static_cast<float>(segment.positionIndex) * segmentWidth));
}

int DS_TerrainGenerator::recycledSlot(int slot, float left, float right) const {
    if (static_cast<float>(slot) * segmentWidth < left - kWidthsBehind * segmentWidth) slot += numSegments;
    if (static_cast<float>(slot) * segmentWidth > right + kWidthsAhead * segmentWidth) slot -= numSegments;
    return slot;
}

void DS_TerrainGenerator::awake() {
    for (int i = 0; i < numSegments; ++i) addSegment(i);
}

void DS_TerrainGenerator::addSegment(int slot) {
    auto& segment = instantiate(segmentTemplate, object()).get<DS_TerrainSegment>();
    segment.positionIndex = slot;
    SetSegmentPosition(segment);
    SetSegmentShape(segment);
    segments.push_back(segment);
}

void DS_TerrainGenerator::coverView(float left, float right) {
    while (static_cast<float>(numSegments) * segmentWidth < right - left + 3 * segmentWidth) {
        int last = segments.front()->positionIndex;
        for (const Ref<DS_TerrainSegment>& segment : segments) last = std::max(last, segment->positionIndex);
        ++numSegments;
        addSegment(last + 1);
    }
}

void DS_TerrainGenerator::lateUpdate() {
    const Camera& camera = Camera::main();
    const float left = camera.viewportToWorld({0, 0}).x, right = camera.viewportToWorld({1, 1}).x;
    coverView(left, right);
    fillBelow(camera.bounds());
    // A segment that the two tests send ahead and straight back keeps its shape: only a change of slot rebuilds.
    for (const Ref<DS_TerrainSegment>& segment : segments) {
        const int slot = recycledSlot(segment->positionIndex, left, right);
        if (slot == segment->positionIndex) continue;
        segment->positionIndex = slot;
        SetSegmentPosition(*segment);
        SetSegmentShape(*segment);
    }
}

void DS_TerrainGenerator::fillBelow(const Rect& view) {
    if (!bedrock) return;
    const float left = view.min.x - kBedrockMargin, right = view.max.x + kBedrockMargin;
    const float topLeft = BaselineY(left) - kBedrockBelowBaseline, topRight = BaselineY(right) - kBedrockBelowBaseline;
    const float bottom = std::min(view.min.y, topRight) - kBedrockMargin;
    bedrock->vertices = {{.position = {left, topLeft}, .uv = {left, topLeft}},
                         {.position = {right, topRight}, .uv = {right, topRight}},
                         {.position = {right, bottom}, .uv = {right, bottom}},
                         {.position = {left, bottom}, .uv = {left, bottom}}};
    bedrock->triangles = {0, 1, 2, 0, 2, 3};
}

}  // namespace mire
