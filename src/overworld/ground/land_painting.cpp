/*
 * Turns a region's map into a stack of coats: the plain, the slabs of high ground, patches of
 * sunlight, paths and water. Most steps make a Field from a test on cells, above 0 inside the
 * shape and 0 on its outline, then fill it or stroke its outline as a new coat. Colours come from
 * the areas' styles, blended across borders, so one shape can run through several areas. Later
 * coats cover earlier ones, so the order of the calls is part of the picture.
 */
#include "overworld/ground/land_painting.h"

#include <array>
#include <utility>

#include "overworld/map/world_map.h"

namespace mire {
namespace {

using Segment = Field::Segment;

constexpr Color kInkColor = Color::hex(0x3a2a32), kShadeColor = Color::hex(0x3a2a5a);
constexpr float kOutlineWidth = 0.05f;
/// Neighbouring areas' colours run into each other over this far to either side of their border.
constexpr Vec2 kBlend = kCellSize * 2;
/// How much noise roughens each kind of outline.
constexpr float kCliffRoughness = 0.16f, kPathRoughness = 0.15f, kShoreRoughness = 0.14f;
/// Field values within this of 0 count as being on the outline.
constexpr float kOnOutline = 0.06f;

Color darker(Color color, float share) { return lerp(color, kShadeColor, share); }
Color lighter(Color color, float share) { return lerp(color, Color::hex(0xfffbe6), share); }

// Outlines run with the land on their left, so a front edge is one that goes to the right.
bool facesViewer(const Segment& segment) { return segment.to.point.x > segment.from.point.x; }

class LandPainter {
public:
    LandPainter(const WorldMap& map, const Region& region)
        : map_(map), region_(region), roughness_(Field::noise(region.box, {1.1f, 0.8f})) {}

    // Moves the coats out, so it can be called only on a temporary. Sunlit patches come before
    // paths and water, which then cover them.
    std::vector<Coat> paint() && {
        paintHeights();
        paintMottling();
        paintPaths();
        paintWater();
        return std::move(coats_);
    }

private:
    using Pick = std::function<Color(const GroundStyle&)>;

    /// Each area's pick, blended across the borders.
    Coat::Paint blend(const Pick& pick) const {
        // Each pick is called here and its colour copied into the returned paint, so a pick may
        // refer to its caller's locals even if the paint outlives them.
        std::vector<std::pair<Rect, Color>> parts;
        for (const Area* area : region_.areas) parts.emplace_back(area->box.rect(), pick(area->style));
        return [parts](Vec2 point) {
            Color mix;
            float total = 0;
            // An area weighs 1 from two cells inside its border, a half on the border and 0 from
            // two cells outside.
            for (const auto& [rect, color] : parts) {
                const float weight =
                    clamp01(0.5f + std::min(point.x - rect.min.x, rect.max.x - point.x) / kBlend.x / 2) *
                    clamp01(0.5f + std::min(point.y - rect.min.y, rect.max.y - point.y) / kBlend.y / 2);
                // A running mean. The first colour is mixed in by weight / total = 1 and so
                // replaces the empty mix. One cell inside A, beside B, A weighs 0.75 and B 0.25,
                // so B then goes in by 0.25 / 1. Skipping zero weights also avoids dividing by a
                // total of 0.
                if (weight > 0) mix = lerp(mix, color, weight / (total += weight));
            }
            return mix;
        };
    }

    // The cells that pass `test`, roughened by the one noise that all shapes of the region share.
    // `noiseRise` shifts that noise.
    template <class Test>
    Field shapeOf(Test test, float swell, float roughness, int noiseRise = 0) const {
        Field shape(region_.box, test, swell);
        shape.add(roughness_, roughness, noiseRise);
        return shape;
    }

    // `cover` is a shape that a later coat will paint over this one.
    void fill(const Field& shape, const Pick& pick, const Field* cover = nullptr) {
        coats_.emplace_back().fill(shape, blend(pick), cover);
    }

    void stroke(const std::vector<Segment>& outline, const Coat::Stroke& style, const Pick& pick) {
        const Coat::Paint paint = blend(pick);
        Coat& coat = coats_.emplace_back();
        for (const Segment& segment : outline) coat.stroke(segment, style, paint);
    }

    /// The land is a stack of slabs, each one row thick. This is the top of one, hidden or not, as it lies in the
    /// picture. The noise rises with the slabs, so those of one cliff have exactly the same edge.
    Field slab(int level) const {
        // Each level lies one row further up the picture, so a tile of height 3 in row 10 has its
        // slab 2 in row 9 and its slab 1 in row 8. Asked from row 8 for level 1, a rise of 2
        // reaches that tile and finds 3 >= 1 + 2.
        const auto isTop = [&](Cell cell) {
            for (int rise = 0; level + rise <= region_.highest; ++rise) {
                if (map_.at(region_.box.nearest(cell + Cell{0, rise})).height >= level + rise) return true;
            }
            return false;
        };
        return shapeOf(isTop, 0.06f, kCliffRoughness, level * Field::kAlong);
    }

    void paintHeights() {
        Field below(region_.box, 1.f), top = slab(1);
        fill(
            below, [](const GroundStyle& style) { return style.ground; }, &top);
        for (int level = 1; level <= region_.highest; ++level) {
            // Beyond the highest level the slab is empty, so nothing covers the last one.
            Field above = slab(level + 1);
            // Swept down a row, the next slab takes in its cliff face, which hides part of this
            // top as well.
            paintSlab(level, below, top, above.swept(Field::kAlong));
            below = std::exchange(top, std::move(above));
        }
    }

    void paintSlab(int level, const Field& below, const Field& top, const Field& cover) {
        const auto turf = [level](const GroundStyle& style) {
            return lerp(style.ground, style.summit, static_cast<float>(level) / style.summitHeight);
        };
        const std::vector<Segment> edge = top.outline();
        // `edge` bounds the top alone, `silhouette` the top with its cliff face, `rim` the part of
        // the edge left in view, and `lip` the front of that rim.
        std::vector<Segment> silhouette = top.swept(Field::kAlong).outline(), rim = edge, lip;
        // Where a cliff goes on into the slab below or above, there is neither a foot nor a rim.
        std::erase_if(silhouette, [&](const Segment& segment) {
            // A downward normal marks the foot of the face. A value near 0 means that the slab
            // below has its own edge there; a foot that stands well within that slab has a larger
            // value and keeps its outline.
            return segment.normal().y < -0.3f && std::abs(below.at(segment.middle())) < kOnOutline;
        });
        // The bound is negative so that a rim right along the cover's outline goes too, not just
        // the hidden part.
        std::erase_if(rim, [&](const Segment& segment) { return cover.at(segment.middle()) > -kOnOutline; });
        std::ranges::copy_if(rim, std::back_inserter(lip), facesViewer);

        stroke(silhouette, {.width = 0.2f, .outward = 0.06f, .drop = 0.05f},
               [](const GroundStyle&) { return kShadeColor.withAlpha(0.16f); });
        paintFace(edge, level);
        fill(top, turf, &cover);
        // The turf hangs over the edge and shades the rock beneath.
        stroke(lip, {.width = 0.14f, .drop = 0.17f}, [](const GroundStyle&) { return kShadeColor.withAlpha(0.25f); });
        stroke(lip, {.width = 0.15f, .drop = 0.06f},
               [&](const GroundStyle& style) { return darker(turf(style), 0.2f); });
        stroke(rim, {.width = 0.1f, .outward = -0.04f},
               [&](const GroundStyle& style) { return lighter(turf(style), 0.3f); });
        stroke(silhouette, {.width = kOutlineWidth}, [](const GroundStyle& style) { return outlineOf(style.rock); });
    }

    /// Upright facets in a few tones, lit from the left.
    void paintFace(const std::vector<Segment>& edge, int level) {
        const Coat::Paint rock = blend([](const GroundStyle& style) { return style.rock; });
        const Vec2 drop{0, -kCellSize.y};
        Coat& coat = coats_.emplace_back();
        for (const Segment& segment : edge) {
            if (!facesViewer(segment)) continue;
            const Vec2 from = segment.from.point, to = segment.to.point;
            const float grain = perlinNoise(segment.middle().x * 1.3f, level * 7.3f + 0.5f) - 0.5f;
            // Rounding leaves a few tones, 0.07 apart. Without grain, a normal of 0.7 to the right
            // gives round(1.155) = 1 and darkens by 0.07; the same to the left lightens by 0.07.
            const float shade = std::round(3 * (segment.normal().x * 0.55f + grain * 0.9f)) * 0.07f;
            const Color upper = shade > 0 ? darker(rock(from), shade) : lighter(rock(from), -shade);
            const Color lower = darker(upper, 0.13f);
            coat.polygon(std::array<Vertex, 4>{
                {{from, {}, upper}, {to, {}, upper}, {to + drop, {}, lower}, {from + drop, {}, lower}}});
        }
    }

    /// Broad, faint patches of sunlight on level ground.
    void paintMottling() {
        // A patch needs its cell and the neighbours to be level and free of cliff faces, so that
        // it does not run over an edge.
        const auto isPatch = [&](Cell cell) {
            const auto isLevel = [&](Cell direction) {
                const Tile& next = map_.at(region_.box.nearest(cell + direction));
                return !next.face && next.height == map_.at(cell).height;
            };
            return perlinNoise(cell.column * 0.31f, cell.row * 0.27f) > 0.55f && isLevel({}) &&
                   std::ranges::all_of(kNeighbours, isLevel);
        };
        const Field patches = shapeOf(isPatch, 0.05f, 2 * kPathRoughness);
        fill(patches, [](const GroundStyle& style) { return lighter(style.ground, 0.6f).withAlpha(0.17f); });
    }

    void paintPaths() {
        const auto isPath = [&](Cell cell) { return map_.at(cell).surface == Surface::path; };
        const Field paths = shapeOf(isPath, 0.2f, kPathRoughness);
        fill(paths, [](const GroundStyle& style) { return style.path; });
        stroke(paths.outline(), {.width = 0.07f}, [](const GroundStyle& style) { return darker(style.path, 0.16f); });
    }

    void paintWater() {
        // Planks and spans count as wet, so the water goes on beneath them.
        const auto isWet = [&](Cell cell) { return map_.at(region_.box.nearest(cell)).isWet(); };
        const auto isDeep = [&](Cell cell) {
            // Deep water has water above, below and on at least one side. A pool three rows high
            // is deep in its middle row, one of two rows nowhere; a channel two columns wide can
            // be deep, a single column cannot.
            return isWet(cell) && !map_.at(cell).face && isWet(cell + kUp) && isWet(cell + kDown) &&
                   isWet(cell + kLeft) + isWet(cell + kRight) > 0;
        };
        const Field basin = shapeOf(isWet, 0.08f, kShoreRoughness);
        // The water lies below the land, so the far bank shows.
        const Field surface = basin.trimmed(1), deeps = shapeOf(isDeep, -0.12f, kShoreRoughness);
        const std::vector<Segment> shore = basin.outline();
        const auto deep = [](const GroundStyle& style) { return style.water * Color{0.84f, 0.92f, 0.97f}; };

        stroke(shore, {.width = 0.14f, .outward = 0.06f},
               [](const GroundStyle& style) { return lighter(style.path, 0.15f); });
        fill(
            basin, [](const GroundStyle& style) { return darker(style.rock, 0.1f); }, &surface);
        fill(
            surface, [](const GroundStyle& style) { return style.water; }, &deeps);
        fill(deeps, deep);
        stroke(deeps.outline(), {.width = kOutlineWidth}, deep);
        stroke(surface.outline(), {.width = 0.09f, .outward = -0.03f},
               [](const GroundStyle& style) { return lighter(style.water, 0.6f); });
        stroke(shore, {.width = kOutlineWidth}, [](const GroundStyle& style) { return outlineOf(style.rock); });
    }

    const WorldMap& map_;
    const Region& region_;
    const Field roughness_;
    std::vector<Coat> coats_;
};

}  // namespace

Color outlineOf(Color color) { return lerp(color, kInkColor, 0.62f); }

std::vector<Coat> paintLand(const WorldMap& map, const Region& region) { return LandPainter(map, region).paint(); }

}  // namespace mire
