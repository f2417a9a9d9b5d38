#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera.h"
#include "engine/draw/groups.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "shell/behaviours/draw_poly.h"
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

// Look
/// How far below the surface the light band runs, and where the deep sand starts, with the swell of its edge.
constexpr float kBandBelow = 0.4f, kShadeBelow = 3.4f, kShadeSwell = 0.5f;
/// Ripples lie this deep in the light sand and this far into the deep sand; their tint on each.
constexpr float kRippleTop = 1.3f, kRippleSpan = 1.3f, kDeepRippleBelow = 0.8f;
constexpr Color kRipple = Color::hex(0xd08d48), kDeepRipple = Color::hex(0xb27538);
/// Props sink this far into the sand and keep this far from the ends of their half of a segment; none near the start.
constexpr float kPropSink = 0.15f, kPropMargin = 1.2f, kPropsFrom = 6;
constexpr float kPropChance = 0.6f;
/// Each prop and its share of the draw; a prop that stands up follows only a little of the slope.
struct PropKind {
    const char* sprite;
    float share;
    bool standing;
};
constexpr PropKind kProps[] = {{"games/desert_speed/stone", 0.22f, false},
                               {"games/desert_speed/pebbles", 0.2f, false},
                               {"games/desert_speed/tuft", 0.26f, true},
                               {"games/desert_speed/cactus", 0.16f, true},
                               {"games/desert_speed/bone", 0.16f, false}};

float draw(int slot, int index) { return Random::hashed(slot, index); }

float slopeAt(float x) {
    constexpr float kStep = 0.05f;
    return (DS_TerrainGenerator::GetPathPosY(x + kStep) - DS_TerrainGenerator::GetPathPosY(x - kStep)) / (2 * kStep);
}

float shadeDepth(float x) { return kShadeBelow + kShadeSwell * std::sin(x * 0.55f) + 0.2f * std::sin(x * 1.7f); }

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

SegmentMesh DS_TerrainGenerator::GenerateMesh(const std::vector<Vec2>& pathPoints) {
    const std::vector<Vec2> outline = DS_TerrainSegment::outlineOf(pathPoints);
    SegmentMesh mesh{.triangles = DrawPoly::Triangulator(outline).Triangulate()};
    for (const Vec2 point : outline) mesh.vertices.push_back({.position = point, .uv = point});
    return mesh;
}

std::vector<Vec2> DS_TerrainSegment::outlineOf(const std::vector<Vec2>& pathPoints) {
    std::vector<Vec2> outline = pathPoints;
    outline.push_back(pathPoints.back() - Vec2{0, kColliderDepth});
    outline.push_back(pathPoints.front() - Vec2{0, kColliderDepth});
    return outline;
}

void DS_TerrainSegment::SetMesh(SegmentMesh mesh) {
    Mesh& sand = terrain->object().get<Mesh>();
    sand.vertices = std::move(mesh.vertices);
    sand.triangles = std::move(mesh.triangles);
}

void DS_TerrainSegment::SetColliderPoints(const std::vector<Vec2>& pathPoints) {
    terrain->pathPoints = outlineOf(pathPoints);
    terrain->object().get<PolygonCollider>().setPoints(terrain->pathPoints);
}

void DS_TerrainSegment::dress(const std::vector<Vec2>& pathPoints, float fromX) {
    // The sand's own outline would draw the seams and the bottom; only the surface is outlined. The hidden outline
    // still spans the sand, as the bounds of the segment do.
    Line& edge = terrain->object().get<Line>();
    edge.setEnabled(false);
    edge.points = terrain->pathPoints;
    edge.points.push_back(terrain->pathPoints.front());
    crest->get<Line>().points = pathPoints;

    // The band follows the surface at an even distance, however steep it is.
    std::vector<Vec2>& band = shine->get<Line>().points;
    band.clear();
    for (const Vec2 point : pathPoints)
        band.push_back(point - Vec2{-slopeAt(fromX + point.x), 1}.normalized() * kBandBelow);

    shade->vertices.clear();
    shade->triangles.clear();
    for (const Vec2 point : pathPoints) {
        const float top = point.y - shadeDepth(fromX + point.x), bottom = point.y - kColliderDepth;
        shade->vertices.push_back({.position = {point.x, top}});
        shade->vertices.push_back({.position = {point.x, bottom}});
        const int at = static_cast<int>(shade->vertices.size());
        if (at > 2) shade->triangles.insert(shade->triangles.end(), {at - 4, at - 3, at - 1, at - 4, at - 1, at - 2});
    }

    const float width = pathPoints.back().x;
    const auto surface = [&](float x) { return DS_TerrainGenerator::GetPathPosY(fromX + x); };
    const int slot = positionIndex;
    const auto count = static_cast<float>(ripples.size());
    for (std::size_t i = 0; i < ripples.size(); ++i) {
        Sprite& ripple = *ripples[i];
        const auto n = static_cast<int>(i) * 8;
        const float x = width * (static_cast<float>(i) + 0.15f + 0.7f * draw(slot, n)) / count;
        const bool deep = draw(slot, n + 1) < 0.4f;
        const float depth = deep ? shadeDepth(fromX + x) + kDeepRippleBelow + kRippleSpan * draw(slot, n + 2)
                                 : kRippleTop + kRippleSpan * draw(slot, n + 2);
        ripple.color = deep ? kDeepRipple : kRipple;
        ripple.object().setLocalPosition({x, surface(x) - depth, ripple.object().localPosition().z});
        ripple.object().setLocalAngles({0, 0, std::atan(slopeAt(fromX + x)) * kRadToDeg});
        const float size = 0.8f + 0.5f * draw(slot, n + 3);
        ripple.object().setLocalScale({draw(slot, n + 4) < 0.5f ? -size : size, size, 1});
    }

    for (std::size_t i = 0; i < props.size(); ++i) {
        Sprite& prop = *props[i];
        const auto n = 100 + static_cast<int>(i) * 8;
        const float share = width / static_cast<float>(props.size());
        const float x = share * static_cast<float>(i) + kPropMargin + (share - 2 * kPropMargin) * draw(slot, n);
        const bool shown = fromX + x >= kPropsFrom && draw(slot, n + 1) < kPropChance;
        prop.object().setActive(shown);
        if (!shown) continue;
        float pick = draw(slot, n + 2);
        const PropKind* kind = &kProps[0];
        for (const PropKind& each : kProps) {
            kind = &each;
            if ((pick -= each.share) < 0) break;
        }
        prop.image = kind->sprite;
        const float tilt = std::atan(slopeAt(fromX + x)) * kRadToDeg * (kind->standing ? 0.25f : 1);
        prop.object().setLocalPosition({x, surface(x) - kPropSink, prop.object().localPosition().z});
        prop.object().setLocalAngles({0, 0, tilt});
        const float size = 1.5f + 0.6f * draw(slot, n + 3);
        prop.object().setLocalScale({draw(slot, n + 4) < 0.5f ? -size : size, size, 1});
    }
    // The segment and all that it carries cost nothing while it is out of view.
    if (const Ref<CullGroup> cull = object().find<CullGroup>()) cull->fit(1);
}

void DS_TerrainGenerator::SetSegmentPosition(DS_TerrainSegment& segment) const {
    segment.object().setPosition({static_cast<float>(segment.positionIndex) * segmentWidth, 0, 0});
}

void DS_TerrainGenerator::SetSegmentShape(DS_TerrainSegment& segment) const {
    const float fromX = static_cast<float>(segment.positionIndex) * segmentWidth;
    const std::vector<Vec2> points = GetPathShape(fromX);
    segment.SetMesh(GenerateMesh(points));
    segment.SetColliderPoints(points);
    segment.dress(points, fromX);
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
