/*
 * Draws the land of a region and the motes that drift over an area. The land's coats and decals
 * are worked out at the first draw and kept, so later frames just pick what is in view and move
 * decals by the clock. Motes are not stored: each frame derives them again from the squares around
 * the view, a random stream for each square, and the time.
 */
#include "overworld/ground/ground.h"

#include <algorithm>
#include <map>

#include "overworld/ground/land_painting.h"
#include "overworld/map/world_map.h"

namespace mire {
namespace {

/// The chance that a cell of each kind has a decal.
constexpr float kGroundChance = 0.5f, kPathChance = 0.6f, kWaterChance = 0.14f, kCrackChance = 0.45f,
                kGlintChance = 0.55f;
constexpr float kDecalReach = 1;
constexpr float kGlintSeconds = 2.6f, kFallSeconds = 0.55f;
constexpr int kStreaksPerCell = 3;

/// Motes are laid out in squares of this side, of which a view holds about `kSquaresPerView`.
constexpr float kMoteSquare = 6, kSquaresPerView = 5;

struct Decal {
    enum class Motion { none, glint, fall };

    Image image;
    Vec2 position, scale;
    Motion motion = Motion::none;
    // A share of the cycle, 0 to 1, that keeps decals of one kind from moving in step.
    float phase = 0;
};

struct Picture {
    std::vector<Coat> coats;
    /// In rising order of y.
    std::vector<Decal> decals;
};

/// How far through a cycle of that length the clock is, 0 to 1.
float cycle(float seconds, float phase) { return static_cast<float>(std::fmod(Time::time() / seconds + phase, 1.0)); }

void strew(const WorldMap& map, const Area& area, Cell cell, std::vector<Decal>& decals) {
    RandomStream random = randomFor(cell);
    const Tile& tile = map.at(cell);
    const GroundStyle& style = area.style;
    // A decal keeps to the middle of a cell at the edge of its surface, where the outline is rounded off.
    const bool inland = std::ranges::all_of(kNeighbours, [&](Cell direction) {
        const Tile& next = map.at(cell + direction);
        return next.surface == tile.surface && next.height == tile.height && next.face == tile.face;
    });
    const auto add = [&](const std::vector<Image>& images, float chance, Decal::Motion motion = Decal::Motion::none) {
        if (images.empty() || !random.chance(chance)) return;
        // At most 0.45 of a cell from the centre, so the decal's middle stays inside its cell.
        const Vec2 offset = kCellSize * Vec2{random.range(-1, 1), random.range(-1, 1)} * (inland ? 0.45f : 0.2f);
        const float size = random.range(0.8f, 1.15f);
        decals.push_back({random.pick(images),
                          cell.centre() + offset,
                          {random.chance(0.5f) ? size : -size, size},
                          motion,
                          random.value()});
    };

    // Asked before plain water, since a wet face may have that surface too and would get glints
    // instead of streaks.
    if (tile.isWet() && tile.face) {
        for (int n = 0; n < kStreaksPerCell; ++n) add({"overworld/ground/streak"}, 1, Decal::Motion::fall);
    } else if (tile.surface == Surface::water) {
        add({"overworld/ground/glint"}, kGlintChance, Decal::Motion::glint);
        add(style.waterDecals, kWaterChance);
    } else if (tile.face) {
        // A face with none beside it on either side is an end, and gets no cracks.
        if (map.at(cell + kLeft).face && map.at(cell + kRight).face) {
            add({"overworld/ground/fissure", "overworld/ground/stones"}, kCrackChance);
        }
    } else if (tile.surface == Surface::path) {
        add(style.pathDecals, kPathChance);
    } else if (tile.surface == Surface::ground) {
        // With a summit height of 5, height 3 counts as summit (6 > 5) and height 2 as ground.
        add(2 * tile.height > style.summitHeight ? style.summitDecals : style.groundDecals, kGroundChance);
    }
}

const Picture& pictureOf(const WorldMap& map, const Region& region) {
    // Keyed by address, so a region must stay where it is, and later changes to the map do not
    // show. Adding to a std::map moves no entries, which keeps the returned references good.
    static std::map<const Region*, Picture> pictures;
    const auto [entry, isNew] = pictures.try_emplace(&region);
    Picture& picture = entry->second;
    if (!isNew) return picture;

    picture.coats = paintLand(map, region);
    for (const Area* area : region.areas)
        area->box.forEach([&](Cell cell) { strew(map, *area, cell, picture.decals); });
    // Ground::draw searches this order by halves, and it also paints decals higher up over those
    // below them.
    std::ranges::sort(picture.decals, {}, [](const Decal& decal) { return decal.position.y; });
    return picture;
}

void drawDecal(Painter& painter, const Decal& decal) {
    if (decal.motion == Decal::Motion::none) return painter.stamp(decal.image, decal.position, decal.scale, 0);
    const bool falls = decal.motion == Decal::Motion::fall;
    const float age = cycle(falls ? kFallSeconds : kGlintSeconds, decal.phase);
    const Vec2 travel = falls ? Vec2{0, -kCellSize.y} : Vec2{0.3f, 0};
    // The path is centred on the decal's position: a streak goes from half a cell above it to half
    // a cell below. The alpha is 0 at both ends, which hides the leap back.
    painter.stamp(decal.image, decal.position + travel * (age - 0.5f), decal.scale, 0,
                  Color{}.withAlpha(std::sin(age * kPi)));
}

void drawMote(Painter& painter, const Motes& kind, const Rect& home, Vec2 start, RandomStream& random) {
    // These draws come before the early return, so a mote out of view uses up as many random
    // numbers as a visible one and those after it keep their places.
    const float phase = random.value(), size = kind.scale * random.range(0.7f, 1.2f), pace = random.range(0.8f, 1.25f);
    const Color color = random.pick(kind.colors);
    // Pace stretches the cycle but not the path: with a life of 10 and a pace of 1.25 a round
    // lasts 12.5 seconds, while `seconds` still runs from 0 to 10.
    const float age = cycle(kind.life * pace, phase), seconds = age * kind.life, turn = phase * 2 * kPi;
    const Vec2 stray{std::sin(seconds * 1.1f + turn), std::sin(seconds * 1.7f + 3 * turn)};
    const Vec2 position = start + kind.drift * (seconds - kind.life / 2) + kind.wander * stray;
    // The start decides whether a mote belongs to the area, so it may drift over the border
    // without vanishing.
    if (!home.contains(start) || !painter.visibleArea().grown(kDecalReach).contains(position)) return;

    const float wings = kind.flap > 0 ? 0.6f + 0.4f * std::sin(seconds * kind.flap * 2 * kPi) : 1;
    const float angle = kind.spin != 0 ? kind.spin * seconds + phase * 360 : 0;
    // Fades in over about the first 11% of the cycle and out over the last 11%, with full alpha
    // between.
    painter.stamp(kind.image, position, {size * wings, size}, angle,
                  color.withAlpha(color.a * clamp01(3 * std::sin(age * kPi))));
}

}  // namespace

Rect Ground::localBounds() const { return region_.box.rect(); }

void Ground::draw(Painter& painter) {
    const Picture& picture = pictureOf(map_, region_);
    for (const Coat& coat : picture.coats) coat.draw(painter, batch_);

    const Rect view = painter.visibleArea().grown(kDecalReach);
    // Skips everything below the view; the loop stops at the first decal above it, and the test
    // inside then sorts out left and right.
    auto decal = std::ranges::lower_bound(picture.decals, view.min.y, {}, [](const Decal& d) { return d.position.y; });
    for (; decal != picture.decals.end() && decal->position.y <= view.max.y; ++decal) {
        if (view.contains(decal->position)) drawDecal(painter, *decal);
    }
}

// Wider than the area because motes that start inside it can drift out.
Rect Ambience::localBounds() const { return area_.box.rect().grown(kMoteSquare); }

void Ambience::draw(Painter& painter) {
    const Rect reach = painter.visibleArea().grown(kMoteSquare / 2);
    const auto squareAt = [](Vec2 point) {
        return Cell{floorToInt(point.x / kMoteSquare), floorToInt(point.y / kMoteSquare)};
    };
    CellBox{squareAt(reach.min), squareAt(reach.max)}.forEach([&](Cell square) {
        RandomStream random = randomFor(square);
        for (const Motes& kind : area_.style.motes) {
            // The random part rounds the share up or down so that the average holds. A count of 7
            // owes 1.4: a draw of 0.3 leaves 1.1 and gives two motes, one of 0.6 leaves 0.8 and
            // gives one.
            for (float owed = kind.count / kSquaresPerView - random.value(); owed > 0; --owed) {
                const Vec2 start = Vec2{square.column + random.value(), square.row + random.value()} * kMoteSquare;
                drawMote(painter, kind, area_.box.rect(), start, random);
            }
        }
    });
}

}  // namespace mire
