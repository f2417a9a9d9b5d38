#pragma once

#include <string>
#include <vector>

#include "core/worlds.h"
#include "engine/random.h"
#include "look/duck.h"
#include "overworld/ground/ground_style.h"
#include "overworld/map/props.h"

namespace mire {

/// `span` is water that is crossed by a bridge with a picture and rules of its own.
enum class Surface : std::uint8_t {
    ground,
    path,
    water,
    planks,
    soil,
    span,
    ladder,
    stairs,
    ledge,
    hedge,
    wall,
    fence
};

struct Tile {
    Surface surface = Surface::ground;
    /// In rows.
    int height = 0;
    /// It shows the cliff of higher ground behind it.
    bool face = false;
    /// No duck ever stands here, whatever it has learnt.
    bool solid = false;

    bool isWet() const { return surface == Surface::water || surface == Surface::planks || surface == Surface::span; }
};

/// Something that an area's file places on a cell.
struct Thing {
    enum class Kind { scenery, prop, person, find, cave, sinkHole, exit };

    Kind kind;
    Cell at;
    /// A person's name in the cast, an item's word, or else the name of its object.
    std::string name;
    /// Of scenery and props.
    const Prop* prop = nullptr;
    /// The scene that a prop's door leads to, if it has one.
    std::string door;
    /// The level at which a find is given.
    int level = 1;
    /// Of a person. One who bars a way takes the step `aside` once beaten.
    Facing facing = Facing::down;
    Cell aside;
};

/// A cave is always the same size: a room within a ring of rock, with a mouth in the middle of its front.
constexpr CellBox caveWalls(Cell mouth) { return {mouth + Cell{-2, 0}, mouth + Cell{2, 4}}; }
constexpr CellBox caveRoom(Cell mouth) { return {mouth + Cell{-1, 1}, mouth + Cell{1, 3}}; }

/// A world, or an underground area, as its file describes it (see docs/overworld.md).
struct Area {
    /// High ground whose things are drawn in front of those of the land around it.
    struct Raised {
        CellBox box;
        float zAdjustment;
    };

    std::string name;
    Worlds world;
    Locations location;
    CellBox box;
    /// Where the duck arrives, by air or through a sink hole.
    Cell landing;
    /// Its picture in the fly menu.
    Image emblem;
    /// A length of fence that runs across the view, and one that runs into it.
    Image fence, fenceSide;
    GroundStyle style;
    /// Row by row, from the bottom.
    std::vector<Tile> tiles;
    std::vector<Thing> things;
    std::vector<Vec2> coins;
    std::vector<Raised> raised;

    /// Throws, naming the file and the line, if it is not sound. Cliffs and solid cells are left for the map to find.
    static Area read(const Data& file);

    /// For a cell of its box.
    std::size_t indexOf(Cell cell) const {
        return (cell.row - box.min.row) * box.columns() + cell.column - box.min.column;
    }
    float zAdjustmentAt(Cell cell) const;
};

/// The same numbers at every visit, so that the scenery never changes.
inline RandomStream randomFor(Cell cell) {
    return RandomStream(static_cast<std::uint64_t>(cell.column * 7919 + cell.row * 104729 + 1'000'003));
}

}  // namespace mire
