/*
 * Gives a scene the colliders that hold the duck to the ways of the map. Solid cells and borders
 * between unlinked cells become walls, water cells become water, ladders and ledges get barriers
 * tied to a skill, and raised ground gets elevation triggers. Walls, water and ladders each gather
 * their boxes on one shared object.
 */
#include "overworld/map/obstacles.h"

#include "engine/physics/collider.h"
#include "overworld/map/world_map.h"
#include "overworld/terrain/gated_terrain.h"

namespace mire {
namespace {

constexpr float kWallThickness = 0.1f;

// The rect is relative to the object: map units on the shared objects, but counted from its own
// centre on a ledge.
void addBox(Object& object, const Rect& rect, bool trigger = false) {
    object.with<BoxCollider>(rect.size(), ColliderOptions{.offset = rect.centre(), .trigger = trigger});
}

/// Calls `visit` with each row's unbroken runs of the cells that pass `test`.
template <class Test, class Visit>
void forEachRun(const CellBox& box, Test test, Visit visit) {
    box.forEach([&](Cell first) {
        // A run starts where the cell to the left fails or lies outside the box, so each run is
        // visited once. If columns 1, 2 and 4 pass, the visits are 1 to 2, then 4.
        if (!test(first) || (first.column > box.min.column && test(first + kLeft))) return;
        Cell last = first;
        while (last.column < box.max.column && test(last + kRight)) ++last.column;
        visit(CellBox{first, last}.rect());
    });
}

void addWalls(Object& walls, const WorldMap& map, const CellBox& box) {
    // One cell wider on each side, so that solid cells just beyond the region's edge get walls
    // too.
    const CellBox withSurround{box.min + kLeft + kDown, box.max + kRight + kUp};
    forEachRun(
        withSurround, [&](Cell cell) { return map.at(cell).solid; }, [&](const Rect& run) { addBox(walls, run); });

    // The backs and sides of high ground take up no cell, so their walls stand between cells.
    const auto parted = [&](Cell cell, Cell direction) {
        // A solid cell has a box of its own, so a border needs a wall only between two open cells.
        return !map.at(cell).solid && !map.at(cell + direction).solid && !map.linked(cell, direction);
    };
    forEachRun(
        box, [&](Cell cell) { return parted(cell, kUp); },
        [&](const Rect& run) {
            addBox(walls, Rect::around({run.centre().x, run.max.y}, {run.size().x, kWallThickness}));
        });
    // Runs follow rows, so walls to the right are added cell by cell. Asking only up and right
    // gives a border within the box one wall, not two.
    box.forEach([&](Cell cell) {
        if (parted(cell, kRight))
            addBox(walls, Rect::around(cell.centre() + kRight.centre() / 2, {kWallThickness, kCellSize.y}));
    });
}

void addGates(Scene& scene, Object& ladders, const WorldMap& map, Cell cell) {
    const Tile& tile = map.at(cell);
    if (tile.surface == Surface::ladder) {
        // The trigger marks the ladder, while the barrier over the same cell is what asks for the
        // climbing skill.
        addBox(ladders, Rect::around(cell.centre(), kCellSize), /*trigger=*/true);
        Object& barrier = scene.add("ladderBarrier", cell.centre()).with<BoxCollider>(kCellSize);
        barrier.attach<BlockIfLackingSkill>().climbing = true;
    } else if (tile.surface == Surface::ledge && tile.face) {
        Object& ledge = scene.add("ledge", cell.centre()).with<Step>(map.ledgeClimbsLeft(cell));
        // Counted from the ledge's centre, this is its own cell and the one above.
        addBox(ledge, CellBox{{}, kUp}.rect());
        ledge.attach<BlockIfLackingSkill>().jumping = true;
    }
}

void addLevels(Scene& scene, const Area& area) {
    const auto addLevel = [&](const CellBox& box, float zAdjustment) {
        addBox(scene.add("elevation").with<Elevation>(zAdjustment - Elevation::kDuckOffset, area.world), box.rect(),
               /*trigger=*/true);
    };
    // Nothing but another area ends a level, so the low ground is one too. The later one wins.
    if (!area.raised.empty()) addLevel(area.box, 0);
    for (const Area::Raised& raised : area.raised) addLevel(raised.box, raised.zAdjustment);
}

}  // namespace

void addObstacles(Scene& scene, const WorldMap& map) {
    Object& walls = scene.add("walls");
    Object& water = scene.add("water").with<WaterCollider>();
    Object& ladders = scene.add("ladders").with<Ladder>();
    for (const Region& region : map.regions()) {
        addWalls(walls, map, region.box);
        // Not isWet(), which would put water boxes on planks and spans as well.
        forEachRun(
            region.box, [&](Cell cell) { return map.at(cell).surface == Surface::water; },
            [&](const Rect& run) { addBox(water, run); });
        region.box.forEach([&](Cell cell) { addGates(scene, ladders, map, cell); });
    }
    for (const Area& area : map.areas()) addLevels(scene, area);
}

}  // namespace mire
