/*
 * Joins the areas into one grid and works out which cells are closed. The constructor groups areas
 * into regions, finds the cliffs from the heights, and then closes the cells under props and cave
 * walls. After that the map is only read: `at` answers for any cell, and `linked` combines
 * solidity, surface and height to judge a single step.
 */
#include "overworld/map/world_map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data.h"

namespace mire {
namespace {

std::vector<Area> readAreas() {
    std::vector<Area> areas;
    for (const std::string& file : Assets::list("maps")) {
        // The table of props lies in the same folder but is no area.
        if (file != "maps/props.toml") areas.push_back(Area::read(Data::load(file)));
    }
    return areas;
}

bool scalesCliffs(Surface surface) { return surface == Surface::ladder || surface == Surface::stairs; }

bool isBarrier(Surface surface) {
    return surface == Surface::hedge || surface == Surface::wall || surface == Surface::fence;
}

}  // namespace

const WorldMap& WorldMap::get() {
    static const WorldMap map(readAreas());
    return map;
}

// The order matters. `findCliffs` needs each region's greatest height, and it assigns `solid`
// afresh, so blocking cells before it would be undone. Regions point into `areas_`, which must not
// grow or shrink afterwards.
WorldMap::WorldMap(std::vector<Area> areas) : areas_(std::move(areas)) {
    findRegions();
    for (const Region& region : regions_) findCliffs(region);
    for (const Area& area : areas_) {
        for (const Thing& thing : area.things) block(thing);
    }
}

const Region& WorldMap::regionOf(const Area& area) const {
    // The result is used unchecked, so `area` must have a location that is on this map;
    // `findRegions` gives each of the map's own areas a region.
    return *std::ranges::find(regions_, area.location, &Region::location);
}

const Area& WorldMap::areaOf(Worlds world, Locations location) const {
    for (const Area& area : areas_) {
        if (area.world == world && area.location == location) return area;
    }
    throw std::out_of_range("the map has no such area");
}

const Area* WorldMap::areaAt(Cell cell) const {
    // The first area that holds the cell wins. `edit` searches in the same order, so both reach
    // the same tile.
    const auto found = std::ranges::find_if(areas_, [&](const Area& area) { return area.box.contains(cell); });
    return found == areas_.end() ? nullptr : &*found;
}

const Tile& WorldMap::at(Cell cell) const {
    static constexpr Tile kBeyond{.solid = true};
    const Area* area = areaAt(cell);
    return area ? area->tiles[area->indexOf(cell)] : kBeyond;
}

Tile& WorldMap::edit(Cell cell) {
    for (Area& area : areas_) {
        if (area.box.contains(cell)) return area.tiles[area.indexOf(cell)];
    }
    // `findCliffs` visits the whole box of a region, so a cell there that no area covers ends the
    // loading here.
    throw std::out_of_range("the map has a gap at " + std::to_string(cell.column) + ", " + std::to_string(cell.row));
}

bool WorldMap::linked(Cell cell, Cell direction) const {
    const Tile &here = at(cell), &there = at(cell + direction);
    if (here.solid || there.solid) return false;
    const bool vertical = direction.row != 0;
    // Ladders and stairs are entered and left up or down only, whatever the heights; this has to
    // come before the test for equal heights.
    if (scalesCliffs(here.surface) || scalesCliffs(there.surface)) return vertical;
    // A ledge's two cells lead only to each other and, sideways, to its feet.
    if (vertical && (here.surface == Surface::ledge || there.surface == Surface::ledge))
        return here.surface == there.surface;
    return here.height == there.height;
}

void WorldMap::findRegions() {
    for (const Area& area : areas_) {
        auto region = std::ranges::find(regions_, area.location, &Region::location);
        // Inserting can move the regions, so the search result is replaced by the iterator that
        // `insert` returns.
        if (region == regions_.end()) region = regions_.insert(region, {area.location, area.box});
        region->box = region->box.including(area.box.min).including(area.box.max);
        region->areas.push_back(&area);
        region->highest = std::max(region->highest, std::ranges::max(area.tiles, {}, &Tile::height).height);
    }
}

// From the bottom up, so that the top of a ledge is marked before it is looked at.
void WorldMap::findCliffs(const Region& region) {
    region.box.forEach([&](Cell cell) {
        Tile& tile = edit(cell);
        // A cell is a face if higher land above it reaches down over it. For a cell of height 0,
        // land of height 2 counts two rows up (2 - 2 >= 0) but not three rows up (2 - 3 < 0), so
        // it shows two rows of cliff.
        for (int rise = 1; rise <= region.highest; ++rise)
            tile.face |= at(cell + Cell{0, rise}).height - rise >= tile.height;
        const bool isLedge = tile.surface == Surface::ledge;
        if (isLedge && tile.face) edit(cell + kUp).surface = Surface::ledge;
        // A bare face is closed, while a ledge, ladder or stairs on it stays open.
        tile.solid = isBarrier(tile.surface) || (tile.face && !isLedge && !scalesCliffs(tile.surface));
    });
}

void WorldMap::block(const Thing& thing) {
    const auto blockAll = [this](const CellBox& box, auto isOpen) {
        box.forEach([&](Cell cell) {
            // A footprint may reach past the map's edge, where `edit` would throw.
            if (areaAt(cell) && !isOpen(cell)) edit(cell).solid = true;
        });
    };
    if (thing.prop) {
        // A prop of 3 by 2 cells at (5, 4) covers columns 4 to 6 and rows 4 to 5. With a door, (5,
        // 4) stays open and the other five close.
        blockAll(thing.prop->footprint(thing.at), [&](Cell cell) { return cell == thing.at && !thing.door.empty(); });
    } else if (thing.kind == Thing::Kind::cave) {
        blockAll(caveWalls(thing.at), [&](Cell cell) { return cell == thing.at || caveRoom(thing.at).contains(cell); });
    }
}

}  // namespace mire
