#pragma once

#include <vector>

#include "overworld/map/area.h"

namespace mire {

/// Areas that are one stretch of land: the six worlds together, or one underground area. They fill its box.
struct Region {
    Locations location;
    CellBox box;
    std::vector<const Area*> areas;
    /// Its greatest height, in rows.
    int highest = 0;
};

/// All the areas on one grid, and the rules of where a duck can go on it.
class WorldMap {
public:
    /// The game's own, read from "maps/" when it is first asked for.
    static const WorldMap& get();

    explicit WorldMap(std::vector<Area> areas);
    WorldMap(const WorldMap&) = delete;

    const std::vector<Area>& areas() const { return areas_; }
    const std::vector<Region>& regions() const { return regions_; }
    const Region& regionOf(const Area& area) const;
    /// Throws if there is none.
    const Area& areaOf(Worlds world, Locations location = Locations::MAIN_WORLD) const;
    /// Null beyond the map.
    const Area* areaAt(Cell cell) const;

    /// All beyond the map is solid.
    const Tile& at(Cell cell) const;
    /// Whether a duck with every ability can step from `cell` to its neighbour.
    bool linked(Cell cell, Cell direction) const;
    /// Whether the ledge whose lower cell this is has its higher foot on the left.
    bool ledgeClimbsLeft(Cell cell) const { return linked(cell + kUp, kLeft); }

private:
    /// Throws beyond the map.
    Tile& edit(Cell cell);
    void findRegions();
    void findCliffs(const Region& region);
    void block(const Thing& thing);

    std::vector<Area> areas_;
    std::vector<Region> regions_;
};

}  // namespace mire
