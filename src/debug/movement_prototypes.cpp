/*
 * Holds two experiments in walking towards the pointer, and the scene that shows them side by
 * side. DuckMovementTest casts one ray per frame along the longer axis and leaves the spot in
 * front of the wall in pathPoints, where ProbeMarker picks it up. DuckMovementTest2 searches the
 * grid anew each frame: MoveTowards and Move call each other until the pointer is reached or a
 * step limit stops them, then the object eases towards the second point of the path.
 */
#include "debug/movement_prototypes.h"

#include "debug/debug_scenes.h"
#include "engine/camera.h"
#include "engine/draw/line.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "look/duck.h"
#include "overworld/terrain/grid.h"
#include "shell/extension_methods.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr int kMostSteps = 100, kLongestRun = 21;
constexpr float kArrivalDistance = 0.64f;
constexpr float kEasingPerFrame = 1.f / 8;
constexpr float kDepthPerUnit = 1.f / 64;

/// A distance of 0 counts as positive, so that there is always a direction.
Vec2 unitStep(Vec2 distance, bool alongX) {
    // The sign is taken from one axis and the other is dropped: (-3, 2) gives (-1, 0) along x and
    // (0, 1) along y.
    return alongX ? Vec2(distance.x < 0 ? -1 : 1, 0) : Vec2(0, distance.y < 0 ? -1 : 1);
}

// A tie counts as not wide, so an exact diagonal goes along y first.
bool isWide(Vec2 distance) { return std::abs(distance.x) > std::abs(distance.y); }

/// Marks what the probe of its object has found.
class ProbeMarker : public Behaviour {
public:
    explicit ProbeMarker(Ref<Object> marker) : marker_(marker) {}

    void lateUpdate() override {
        // Needs a DuckMovementTest on the same object. Reading in lateUpdate lets that behaviour's
        // update refill the points first.
        const std::vector<Vec2>& points = object().get<DuckMovementTest>().pathPoints;
        marker_->setActive(!points.empty());
        if (!points.empty()) SetPos(*marker_, points.back());
    }

private:
    Ref<Object> marker_;
};

Object& addWalker(Scene& scene, std::string name, Cell cell, int colourId) {
    Object& walker = scene.add(std::move(name), cell.centre());
    makeDuck(walker.add("look", {0, -0.2f, -2}).scaled(0.45f),
             {.look = DuckLook{.colourId = colourId}, .overworld = true});
    return walker;
}

}  // namespace

void DuckMovementTest::update() {
    mousePos = GetWorldMousePosition(Camera::main());
    // Emptied each frame, so a probe that hits nothing leaves no point and the marker disappears.
    pathPoints.clear();
    const Vec2 here = object().position().xy();
    // Keeps the object's own coordinate on the shorter axis, so the ray is straight. From (0, 0)
    // with the pointer at (5, 1) the target is (5, 0).
    probeTowards(isWide(mousePos.xy() - here) ? Vec2{mousePos.x, here.y} : Vec2{here.x, mousePos.y});
}

void DuckMovementTest::MoveTowardsMouse(Vec2 previousDirection, Vec2 previousLocation) {
    const Vec2 rest = mousePos.xy() - previousLocation;
    probeTowards(previousLocation + GetNewDirection(previousDirection, rest) * rest.length());
}

void DuckMovementTest::probeTowards(Vec2 target) {
    const Vec2 here = object().position().xy();
    if (const RaycastHit hit = Physics::raycast(here, target - here)) {
        // Steps back from the wall by half a cell along its normal: a normal of (-1, 0) moves the
        // point half a cell's width to the left.
        pathPoints.push_back(hit.point + hit.normal * kCellSize / 2);
    }
}

Vec2 DuckMovementTest::GetNewDirection(Vec2 previousDirection, Vec2 targetDistance) {
    const Vec2 step = unitStep(targetDistance, isWide(targetDistance));
    // With a previous step of (1, 0) and a distance of (4, -1), the longer axis would repeat (1,
    // 0), so the result is (0, -1).
    return step != previousDirection ? step : unitStep(targetDistance, !isWide(targetDistance));
}

std::string_view DuckMovementTest::ObjectLocation(const Object& objectTransform) const {
    const Vec2 way = (objectTransform.position() - object().position()).xy();
    // Sideways wins only when the height is under half the width: (4, 1) is "RIGHT", but (4, 3) is
    // "UP". An object at the same place gives "DOWN".
    if (std::abs(way.y) < std::abs(way.x) / 2) return way.x > 0 ? "RIGHT" : "LEFT";
    return way.y > 0 ? "UP" : "DOWN";
}

void DuckMovementTest2::update() {
    mousePos = GetWorldMousePosition(Camera::main());
    numberOfSteps = totalNumberOfSteps = 0;
    // The own cell must be the first entry, because the easing below takes pathPoints[1] as the
    // next place to go.
    pathPoints = {GridPosition()};
    found = false;
    MoveTowards(GridPosition().xy());
    Log::info("{}", pathPoints.size());

    std::vector<Vec2>& line = object().get<Line>().points;
    line.clear();
    for (const Vec3& point : pathPoints) line.push_back(point.xy());
    if (pathPoints.size() > 1) object().setPosition(lerp(object().position(), pathPoints[1], kEasingPerFrame));
}

Vec3 DuckMovementTest2::GridPosition() const {
    const Vec2 here = object().position().xy();
    return {Cell::at(here).centre(), here.y * kDepthPerUnit};
}

void DuckMovementTest2::MoveTowards(Vec2 previousPosition) {
    const Vec2 rest = mousePos.xy() - previousPosition;
    const Vec2 ahead = unitStep(rest, isWide(rest)), aside{ahead.y, ahead.x};
    // Tries the way towards the pointer first, then both sides, and the way back last. Once
    // `found` is set, the calls still to come from the outer loops return at once.
    for (const Vec2 step : {ahead, aside, -aside, -ahead}) Move(previousPosition, step);
}

void DuckMovementTest2::Move(Vec2 previousPosition, Vec2 amount) {
    if (found || totalNumberOfSteps > kMostSteps) return;
    // Blocked probes count as steps too, since both counters rise before the raycast. After 21
    // steps the next call is refused and the run restarts at 0, which sends control back to the
    // caller's next direction. The total is not reset, and ends the search after 101 steps.
    if (numberOfSteps >= kLongestRun) {
        numberOfSteps = 0;
        return;
    }
    ++numberOfSteps;
    ++totalNumberOfSteps;

    const float length = amount.x != 0 ? kCellSize.x : kCellSize.y;
    if (Physics::raycast(previousPosition, amount, length)) return;

    const Vec2 next = previousPosition + amount * length;
    found = distance(previousPosition + amount, mousePos.xy()) < kArrivalDistance;
    // Must run before `next` is appended, or the search would look at the new point as well as the
    // earlier visit.
    if (!found) DeleteExcess(next);
    pathPoints.emplace_back(next);
    if (!found) MoveTowards(next);
}

void DuckMovementTest2::DeleteExcess(Vec3 inputPos) {
    const auto earlier =
        std::ranges::find(pathPoints, Cell::at(inputPos.xy()), [](Vec3 point) { return Cell::at(point.xy()); });
    // Coming back to B on the path A, B, C, D finds B three from the end, so B, C and D go and
    // Move appends B again, leaving A, B. Turning straight back from C to B is only two from the
    // end and is kept. A cell not yet visited gives 0, and nothing is cut.
    if (pathPoints.end() - earlier > 2) pathPoints.erase(earlier, pathPoints.end());
}

void buildMovementTest(Scene& scene) {
    addDebugPage(scene, "Movement", "Blue searches its way to the pointer; white probes for walls.");
    scene.add("lawn", {0, 0, 10}).with<Sprite>("ui/panel", Vec2{13, 7.4f}, Color::hex(0xa8e08a));
    const Cell crates[] = {{-3, 3}, {-3, -3}, {-1, 0}, {0, 2}, {0, 1}, {0, 0},
                           {0, -1}, {2, -3},  {3, -3}, {3, 2}, {-4, 0}};
    for (const Cell cell : crates) {
        // Depth grows with y, so a crate higher up the lawn lies behind the ones below it.
        Object& crate = scene.add("crate", {cell.centre(), 5 + cell.centre().y}).with<BoxCollider>(kCellSize * 0.95f);
        crate.with<Sprite>("ui/slot", kCellSize, Color::hex(0xd9a066));
    }

    addWalker(scene, "searcher", {2, 0}, 16).with<DuckMovementTest2>().with<PathDebug>().with<Line>([](Line& line) {
        // The points are world positions; as local ones they would shift along with the walker.
        line.worldSpace = true;
        line.color = Palette::kBlue;
    });
    Object& marker = scene.add("marker").with<Sprite>("ui/coin", Vec2{0.4f, 0.4f}, DrawMode::fitted);
    addWalker(scene, "prober", {-3, 0}, 14).with<DuckMovementTest>().with<ProbeMarker>(marker);
}

}  // namespace mire
