/*
 * Builds a BackdropPlan from a backdrop's TOML data and the files it names as its bases. load
 * fetches the file and read passes it to merge, which works through the bases first, so that what
 * a file says itself comes later and replaces what they gave. Each layer table goes to readLayer,
 * which reads the common fields and then hands over to the reader for a strip, for placed props or
 * for a scatter. A wrong value ends the whole load through fail, so no half-read plan is returned.
 */
#include "shell/backdrop_plan.h"

#include <algorithm>

#include "engine/random.h"

namespace mire {
namespace {

using Prop = BackdropLayer::Prop;

/// Wider than the widest view, so that no landmark is seen twice.
constexpr float kDefaultPeriod = 36;
constexpr float kDefaultPace = 0.25f;
constexpr int kMaxBaseDepth = 8;

// Fails at the first key outside the list, so that a misspelt key is reported instead of quietly
// leaving its default in force.
void allowKeys(const Data& table, std::initializer_list<std::string_view> known) {
    for (const std::string& key : table.keys()) {
        if (std::ranges::find(known, key) == known.end()) table[key].fail("unknown key '" + key + "'");
    }
}

/// The items of a list, or the one value that stands in its place.
std::vector<Data> listAt(const Data& table, std::string_view key) {
    // A missing key gives an empty list, so callers can loop over an optional key without asking
    // for it first.
    if (!table.has(key)) return {};
    return table[key].isArray() ? table[key].items() : std::vector{table[key]};
}

/// A pair, or one number for both.
Vec2 pairAt(const Data& table, std::string_view key, Vec2 fallback = {}) {
    if (!table.has(key)) return fallback;
    const Data value = table[key];
    return value.isArray() ? value.vec2() : Vec2{value.number(), value.number()};
}

Image readImage(const Data& value, const std::string& pack) {
    std::string name = value.text();
    // A bare name belongs to the pack: "reed" in the pack "farm" becomes "farm/reed". A name with
    // a slash is used as it stands.
    if (name.find('/') == std::string::npos) name = pack + "/" + name;
    if (!Image::exists(name)) value.fail("there is no sprite '" + name + "'");
    return name;
}

/// Seeded by the layer's name, so that a place looks the same at every visit.
RandomStream streamFor(std::string_view name) {
    std::uint64_t seed = 0;
    // "ab" gives 97 * 31 + 98 = 3105. Long names wrap round, which is well defined for an unsigned
    // seed. The cast gives bytes above 127 the same value whether or not char is signed.
    for (const char letter : name) seed = seed * 31 + static_cast<unsigned char>(letter);
    return RandomStream(seed);
}

// The period comes from the scaled width, so that the tiles meet edge to edge: an image 4 wide at
// scale 1.5 repeats every 6. This replaces whatever `period` the layer had.
void readStrip(BackdropLayer& layer, const Data& table, const std::string& pack) {
    Prop tile{.image = readImage(table["strip"], pack),
              .position = {table.number("x", 0), table.number("y", 0)},
              .scale = pairAt(table, "scale", {1, 1}),
              .color = {}};
    if (tile.scale.x <= 0 || tile.scale.y <= 0) table["scale"].fail("a strip's scale must be above 0");
    layer.period.x = tile.image.size().x * tile.scale.x;
    // Mirrored after the period is measured, which would otherwise come out negative.
    if (table.flag("flip", false)) tile.scale.x *= -1;
    layer.props.push_back(tile);
}

// Keeps the props in the order of the file. Each takes one random number, its phase, so an entry
// added at the end leaves the earlier phases alone. A negative scale mirrors the sprite without
// turning it over: -2 becomes {-2, 2}.
void readPlaced(BackdropLayer& layer, const Data& table, const std::string& pack) {
    RandomStream random = streamFor(layer.name);
    for (const Data& entry : table["props"].items()) {
        const std::vector<Data> fields = entry.items();
        if (fields.size() != 3 && fields.size() != 4) entry.fail("a prop is [sprite, x, y] or [sprite, x, y, scale]");
        const float scale = fields.size() == 4 ? fields[3].number() : 1;
        layer.props.push_back({.image = readImage(fields[0], pack),
                               .position = {fields[1].number(), fields[2].number()},
                               .scale = {scale, std::abs(scale)},
                               .color = {},
                               .phase = random.value()});
    }
}

/// Each prop falls somewhere in its own share of the period, which spreads them without clumps or rows.
void readScattered(BackdropLayer& layer, const Data& table, const std::string& pack) {
    const std::vector<Data> sprites = listAt(table, "scatter"), colors = listAt(table, "colors");
    const int count = table["count"].integer();
    // `clear` is left free at both ends: a period of 36 with a clear of 3 leaves a span of 30.
    const float clear = table.number("clear", 0), span = layer.period.x - 2 * clear;
    if (sprites.empty() || count <= 0 || span <= 0) table.fail("a scatter needs sprites, a count and room for them");
    const Vec2 heights = pairAt(table, "y", {0, layer.period.y}), scales = pairAt(table, "scale", {1, 1});

    RandomStream random = streamFor(layer.name);
    for (int i = 0; i < count; ++i) {
        // With a span of 30 from x = 3 and a count of 3, the second prop owns 13 to 23 and lands
        // between 14 and 22.
        const float x = clear + span * (i + random.range(0.1f, 0.9f)) / count;
        const float y = random.range(heights.x, heights.y);
        const float scale = random.range(scales.x, scales.y);
        // The chance is drawn before the flag is looked at, so that setting `flip` does not shift
        // the random numbers that follow. Adding, dropping or reordering a draw in this loop
        // rearranges existing scatters.
        const bool flipped = random.chance(0.5f) && table.flag("flip", false);
        // The sprites are dealt in turn, not at random: with three of them, the fourth prop has
        // the first sprite again.
        layer.props.push_back({.image = readImage(sprites[i % sprites.size()], pack),
                               .position = {x, y},
                               .scale = {flipped ? -scale : scale, scale},
                               .color = colors.empty() ? Color{} : random.pick(colors).color(),
                               .phase = random.value()});
    }
    // What stands lower is nearer.
    std::ranges::stable_sort(layer.props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
}

// Needs `isStrip` to be set already, since a strip reaches down by default and other layers do not
// extend.
void readExtension(BackdropLayer& layer, const Data& table) {
    const std::string way = table.text("extend", layer.isStrip ? "down" : "none");
    layer.extendsDown = way == "down" || way == "both";
    layer.extendsUp = way == "up" || way == "both";
    if (!layer.extendsDown && !layer.extendsUp && way != "none")
        table["extend"].fail("expected down, up, both or none");
}

BackdropLayer readLayer(const std::string& name, const Data& table, const std::string& pack) {
    allowKeys(table, {"strip", "props",    "scatter", "z",      "parallax", "x",       "y",       "scale",
                      "flip",  "count",    "clear",   "colors", "period",   "periodY", "extend",  "tint",
                      "glows", "additive", "drift",   "wander", "sway",     "spin",    "twinkle", "pace"});
    // Each answer counts as 0 or 1, so both a layer with none of the three and one with several
    // are refused.
    if (table.has("strip") + table.has("props") + table.has("scatter") != 1) {
        table.fail("a layer has one of strip, props and scatter");
    }
    BackdropLayer layer;
    // The name, `isStrip` and the period must be in place before the readers below run: the name
    // seeds their random numbers and a scatter spreads over the period.
    layer.name = name;
    layer.isStrip = table.has("strip");
    layer.z = table["z"].number();
    if (layer.z >= BackdropPlan::kFarZ) table["z"].fail("this would be behind the sky");
    layer.parallax = pairAt(table, "parallax", {1, 1});
    layer.period = {table.number("period", kDefaultPeriod), table.number("periodY", 0)};
    if (layer.period.x < 0 || layer.period.y < 0) table.fail("a period cannot be negative");
    if (table.has("tint")) layer.tint = table["tint"].color();
    layer.additive = table.flag("additive", false);
    // An additive layer glows unless the file says otherwise, which keeps the plan's light off its
    // tint.
    layer.glows = table.flag("glows", layer.additive);
    layer.drift = pairAt(table, "drift");
    layer.wander = pairAt(table, "wander");
    layer.sway = table.number("sway", 0);
    layer.spin = table.number("spin", 0);
    layer.twinkle = table.number("twinkle", 0);
    layer.pace = table.number("pace", kDefaultPace);
    readExtension(layer, table);

    if (layer.isStrip) readStrip(layer, table, pack);
    if (table.has("props")) readPlaced(layer, table, pack);
    if (table.has("scatter")) readScattered(layer, table, pack);
    return layer;
}

// A name that no layer has is no error, so merge can call this before adding a layer that may be
// new.
void removeLayer(BackdropPlan& plan, const std::string& name) {
    std::erase_if(plan.layers, [&](const BackdropLayer& layer) { return layer.name == name; });
}

Data loadFile(const std::string& name) { return Data::load("backdrops/" + name + ".toml"); }

void merge(BackdropPlan& plan, const Data& file, int depth) {
    allowKeys(file, {"base", "without", "pack", "sky", "light", "layer"});
    for (const Data& base : listAt(file, "base")) {
        // The file itself is at depth 0, so a chain of eight bases still loads and a ninth fails.
        // This is also what ends a circle of files that name each other.
        if (depth == kMaxBaseDepth) base.fail("a backdrop cannot build on itself");
        merge(plan, loadFile(base.text()), depth + 1);
    }
    // Comes after the bases and before the file's own layers, so it takes away inherited layers
    // and cannot touch those defined below.
    for (const Data& name : listAt(file, "without")) removeLayer(plan, name.text());

    // A file's sky replaces the inherited one as a whole; otherwise its colours would be added
    // after those of the base.
    if (file.has("sky")) plan.sky.clear();
    for (const Data& color : listAt(file, "sky")) plan.sky.push_back(color.color());
    // The first colour is for the far end and the last for the near end, so a single one serves
    // both. Without the key, the inherited light stays.
    if (const std::vector<Data> light = listAt(file, "light"); !light.empty()) {
        plan.farLight = light.front().color();
        plan.nearLight = light.back().color();
    }
    if (!file.has("layer")) return;
    for (const std::string& name : file["layer"].keys()) {
        // An inherited layer of the same name is replaced outright, with no field carried over,
        // and the new one goes to the end of the list. Its sprites are looked up in the pack of
        // the file that defines it.
        removeLayer(plan, name);
        plan.layers.push_back(readLayer(name, file["layer"][name], file.text("pack", "")));
    }
}

}  // namespace

BackdropPlan BackdropPlan::load(const std::string& name) { return read(loadFile(name)); }

BackdropPlan BackdropPlan::read(const Data& file) {
    BackdropPlan plan;
    merge(plan, file, 0);
    // Checked once everything is merged, because the sky may come from a base.
    if (plan.sky.empty()) file.fail("a backdrop needs a sky");
    return plan;
}

Color BackdropPlan::colorOf(const BackdropLayer& layer) const {
    // Halfway between the two depths, at z = 75, the tint is multiplied by an even mix of both
    // lights.
    return layer.glows ? layer.tint : layer.tint * lerp(nearLight, farLight, inverseLerp(kNearZ, kFarZ, layer.z));
}

}  // namespace mire
