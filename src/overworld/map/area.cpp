/*
 * Reads an area's file into an Area: its style, its grid of cells and heights, and the things,
 * coins and raised ground on it. Small readers turn one entry each into a value and call fail() on
 * an entry that is wrong; the code after a check relies on fail() not returning. The grid comes
 * before all that names a cell, since it sets the box that those cells are checked against. It
 * also adds the scenery, which therefore stands ahead of the listed things.
 */
#include "overworld/map/area.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/data.h"

namespace mire {
namespace {

// A sign that is not here is looked up in the file's own scenery table, so adding one here takes
// it away from the files that use it for scenery.
const std::map<char, Surface> kSurfaces{
    {'.', Surface::ground}, {':', Surface::path},   {'~', Surface::water},  {'=', Surface::planks},
    {'_', Surface::soil},   {'H', Surface::ladder}, {'^', Surface::stairs}, {'/', Surface::ledge},
    {'\\', Surface::ledge}, {'%', Surface::hedge},  {'#', Surface::wall},   {'+', Surface::fence},
    {'|', Surface::span},
};
// Sorted by key, and readThing takes the first key that an entry has. One with both person and
// prop is thus a person, and its prop is kept as well.
const std::map<std::string, Thing::Kind> kThingKinds{
    {"prop", Thing::Kind::prop}, {"person", Thing::Kind::person},     {"find", Thing::Kind::find},
    {"cave", Thing::Kind::cave}, {"sinkHole", Thing::Kind::sinkHole}, {"exit", Thing::Kind::exit},
};

/// The member of an enumeration whose name `value` holds.
template <class Enum>
Enum readName(const Data& value, std::initializer_list<std::string_view> names) {
    // The place in the list becomes the value, so `names` must follow the enumeration from its
    // first member without a gap: "water" is at 2, which is Surface::water.
    const auto found = std::ranges::find(names, value.text());
    if (found == names.end()) value.fail("unknown name " + value.text());
    return static_cast<Enum>(found - names.begin());
}

std::vector<Data> listed(const Data& table, std::string_view key) {
    return table.has(key) ? table[key].items() : std::vector<Data>{};
}

Cell readCell(const Data& value, const CellBox& box) {
    const Cell cell{roundToInt(value.vec2().x), roundToInt(value.vec2().y)};
    if (!box.contains(cell)) value.fail("this cell lies outside the area");
    return cell;
}

Image readImage(const Data& name) {
    // A bare name such as tuft means overworld/ground/tuft; one with a slash is taken as it
    // stands.
    const std::string sprite =
        name.text().find('/') == std::string::npos ? "overworld/ground/" + name.text() : name.text();
    if (!Image::exists(sprite)) name.fail("there is no picture " + sprite);
    return sprite;
}

Motes readMotes(const Data& entry) {
    Motes motes{.image = readImage(entry["sprite"]),
                .count = entry["count"].number(),
                .scale = entry.number("scale", 1),
                .life = entry["life"].number(),
                .drift = entry["drift"].vec2(),
                .wander = entry["wander"].vec2(),
                .spin = entry.number("spin", 0),
                .flap = entry.number("flap", 0)};
    for (const Data& color : listed(entry, "colors")) motes.colors.push_back(color.color());
    // The list is never left empty: without colours it holds one default Color.
    if (motes.colors.empty()) motes.colors.emplace_back();
    return motes;
}

GroundStyle readStyle(const Data& table) {
    const auto images = [&](std::string_view key) {
        std::vector<Image> list;
        for (const Data& name : listed(table, key)) list.push_back(readImage(name));
        return list;
    };
    // The summit takes over the ground's decals only if its key is missing. An empty summitDecals
    // list stays empty.
    GroundStyle style{.ground = table["ground"].color(),
                      .summit = table["summit"].color(),
                      .summitHeight = table["summitHeight"].integer(),
                      .rock = table["rock"].color(),
                      .path = table["path"].color(),
                      .water = table["water"].color(),
                      .groundDecals = images("groundDecals"),
                      .summitDecals = images(table.has("summitDecals") ? "summitDecals" : "groundDecals"),
                      .pathDecals = images("pathDecals"),
                      .waterDecals = images("waterDecals")};
    for (const Data& entry : listed(table, "motes")) style.motes.push_back(readMotes(entry));
    return style;
}

struct GridLine {
    int row = 0;
    std::string cells, heights;

    // A dot stands for 0, and the digit 0 is refused. readGrid turns these characters into numbers
    // without a further check.
    bool hasHeights() const {
        return heights.size() == cells.size() && heights.find_first_not_of(".123456789") == std::string::npos;
    }
    // The file lists rows from the top down, so each number is one less than the last.
    bool follows(const GridLine& above) const { return row == above.row - 1 && cells.size() == above.cells.size(); }
};

/// From the bottom up.
std::vector<GridLine> readGridLines(const Data& grid) {
    std::vector<GridLine> lines;
    std::istringstream text(grid.text());
    for (GridLine line; text >> line.row >> line.cells >> line.heights;) {
        if (!line.hasHeights() || !(lines.empty() || line.follows(lines.back()))) {
            grid.fail("row " + std::to_string(line.row) + " is out of order, or of the wrong length");
        }
        lines.push_back(line);
    }
    if (lines.empty() || !text.eof()) grid.fail("each line needs a row's number, its cells and their heights");
    std::ranges::reverse(lines);
    return lines;
}

void readGrid(const Data& file, Area& area) {
    const std::vector<GridLine> lines = readGridLines(file["grid"]);
    // readGridLines returns at least one line, and a line has at least one sign, so front() and
    // back() exist.
    const int left = file["firstColumn"].integer(), columns = static_cast<int>(lines.front().cells.size());
    // Both corners belong to the box: 8 signs from column -3 on end at column 4.
    area.box = {{left, lines.front().row}, {left + columns - 1, lines.back().row}};
    // Tiles are appended as the cells come, so forEach must go row by row from the bottom, as
    // Area::indexOf counts.
    area.box.forEach([&](Cell cell) {
        const GridLine& line = lines[cell.row - area.box.min.row];
        const char sign = line.cells[cell.column - left], height = line.heights[cell.column - left];
        Tile& tile = area.tiles.emplace_back(Tile{.height = height == '.' ? 0 : height - '0'});
        if (const auto surface = kSurfaces.find(sign); surface != kSurfaces.end()) {
            tile.surface = surface->second;
            return;
        }
        // The entry is either a plain list of props, which stand on ground, or a table that also
        // names the surface under them.
        const Data entry = file["scenery"][std::string(1, sign)], choices = entry.isTable() ? entry["props"] : entry;
        if (entry.isTable())
            tile.surface = readName<Surface>(entry["on"], {"ground", "path", "water", "planks", "soil"});
        if (choices.items().empty()) choices.fail("it lists no props");
        // The numbers depend on the cell alone, so a change elsewhere in the grid does not alter
        // this pick.
        const Prop& prop = Prop::named(randomFor(cell + kUp).pick(choices.items()));
        // The thing points to the prop without owning it, so the prop must outlive the area.
        area.things.push_back({.kind = Thing::Kind::scenery, .at = cell, .name = prop.name, .prop = &prop});
    });
}

Thing readThing(const Data& entry, const CellBox& box) {
    const auto kind = std::ranges::find_if(kThingKinds, [&](const auto& known) { return entry.has(known.first); });
    if (kind == kThingKinds.end()) entry.fail("this is no prop, person, find, cave, sinkHole or exit");
    // The names of the facings must stand in the order of their enumeration. `aside` is written in
    // cells, so it is scaled to units before Cell::at makes a cell of it.
    return {.kind = kind->second,
            .at = readCell(entry["at"], box),
            .name = entry[kind->first].text(),
            .prop = entry.has("prop") ? &Prop::named(entry["prop"]) : nullptr,
            .door = entry.text("door", {}),
            .level = entry.integer("level", 1),
            .facing =
                entry.has("facing") ? readName<Facing>(entry["facing"], {"up", "down", "left", "right"}) : Facing::down,
            .aside = entry.has("aside") ? Cell::at(entry["aside"].vec2() * kCellSize) : Cell{}};
}

}  // namespace

Area Area::read(const Data& file) {
    Area area{.name = file["name"].text(),
              .world = readName<Worlds>(file["world"], {"FARM", "FOREST", "MOUNTAINS", "DESERT", "SWAMP", "CITY"}),
              .location = Locations::MAIN_WORLD,
              .style = readStyle(file["ground"])};
    if (file.has("location")) {
        area.location = readName<Locations>(file["location"], {"MAIN_WORLD", "UNDERGROUND_DESERT", "UNDERGROUND_CITY"});
    }
    readGrid(file, area);
    if (area.location == Locations::MAIN_WORLD) area.emblem = Prop::named(file["emblem"]).image;
    // A file needs to name a fence only if its grid has one, so this has to follow readGrid. The
    // picture of the side is found by adding "Side" to the fence's name.
    if (std::ranges::count(area.tiles, Surface::fence, &Tile::surface) > 0) {
        area.fence = Prop::named(file["fence"]).image;
        area.fenceSide = area.fence.name() + "Side";
    }
    area.landing = readCell(file["landing"], area.box);
    for (const Data& entry : listed(file, "things")) area.things.push_back(readThing(entry, area.box));
    for (const Data& coin : listed(file, "coins")) {
        // Called for its check alone. The coin keeps its unrounded place: 4.3 is checked as column
        // 4 but stays 4.3 cells along.
        readCell(coin, area.box);
        area.coins.push_back(coin.vec2() * kCellSize);
    }
    for (const Data& entry : listed(file, "raised")) {
        area.raised.push_back(
            {{readCell(entry["from"], area.box), readCell(entry["to"], area.box)}, entry["zAdjustment"].number()});
    }
    return area;
}

// Where raised boxes overlap, the first one listed counts; outside them all the answer is 0.
float Area::zAdjustmentAt(Cell cell) const {
    const auto found = std::ranges::find_if(raised, [&](const Raised& ground) { return ground.box.contains(cell); });
    return found == raised.end() ? 0 : found->zAdjustment;
}

}  // namespace mire
