/*
 * Builds the visible map in one pass: ground for each region, then for each area its ambience, the
 * pieces for its cells' surfaces and the pictures of its props. Cell pieces and props hang under
 * chunk objects picked by position, while ground and ambience hang directly under the root. Chunks
 * get their cull groups last, once they hold their contents. The builder lives just for that pass;
 * what it made stays in the scene.
 */
#include "overworld/map/scenery.h"

#include <map>

#include "engine/draw/groups.h"
#include "overworld/ground/ground.h"
#include "overworld/map/world_map.h"
#include "overworld/terrain/tile_art.h"

namespace mire {
namespace {

// Larger z lies farther back: the ground goes behind the flat pieces, and the ambience in front.
constexpr float kGroundDepth = kFlatDepth + 5, kAirDepth = -5;
constexpr Vec2 kChunkSize{7.68f, 6.4f};
/// How far a plant or a rock strays from its cell's centre, and from its drawn size.
constexpr Vec2 kStray{0.2f, 0.1f};
constexpr float kSizeSpread = 0.08f;
/// A building's front lies behind a duck in its doorway.
constexpr float kDoorwayDepth = 0.05f;

Image picture(const std::string& name) { return "overworld/ground/" + name; }

/// The pieces of one class of quarter tile.
template <class Kind>
class TileSet {
public:
    explicit TileSet(std::string_view prefix) : pictures_(QuarterTile::picturesNamed(prefix)) {}

    /// The pictures lie `z` behind the piece itself.
    void make(Object& object, float zAdjustment, float z = 0) const {
        // The pieces that one set makes share its family object, so hedges, walls and soil each
        // have their own.
        Kind& tile = object.with<LevelPiece>(zAdjustment).template attach<Kind>(family_, pictures_);
        Object& quarters = object.add("quarters", {0, 0, z});
        // Until it starts, it has the pictures of a lone piece, which give its chunk the right bounds.
        tile.topleft = quarters.attach<Sprite>(pictures_[0]);
        tile.topright = quarters.attach<Sprite>(pictures_[4]);
        tile.bottomleft = quarters.attach<Sprite>(pictures_[8]);
        tile.bottomright = quarters.attach<Sprite>(pictures_[12]);
    }

private:
    QuarterTile::Pictures pictures_;
    std::shared_ptr<QuarterTile::Family> family_ = std::make_shared<QuarterTile::Family>();
};

class SceneryBuilder {
public:
    SceneryBuilder(Scene& scene, const WorldMap& map) : root_(scene.add("scenery")), map_(map) {}

    void build() {
        for (const Region& region : map_.regions())
            root_.add("ground", {0, 0, kGroundDepth}).with<Ground>(map_, region);
        for (const Area& area : map_.areas()) {
            root_.add("ambience", {0, 0, kAirDepth}).with<Ambience>(area);
            area.box.forEach([&](Cell cell) { addSurface(area, cell); });
            for (const Thing& thing : area.things) {
                // A thing without a prop gets no picture here; `addThings` deals with it.
                if (thing.prop) addProp(area, thing);
            }
        }
        // Fitting has to wait until the loops above are done, as a chunk can take pieces from more
        // than one area.
        for (const auto& [place, chunk] : chunks_) chunk->attach<CullGroup>().fit();
    }

private:
    Object& add(std::string name, Cell cell, float z) {
        const Vec2 spot = cell.centre();
        // Rounding down, not towards zero, keeps the chunks on either side of the origin apart: x
        // = -1 falls in column -1, x = 1 in column 0 and x = 10 in column 1.
        Ref<Object>& chunk = chunks_[{floorToInt(spot.x / kChunkSize.x), floorToInt(spot.y / kChunkSize.y)}];
        if (!chunk) chunk = root_.add("chunk");
        return chunk->add(std::move(name), {spot, z});
    }
    Object& addStanding(std::string name, const Area& area, Cell cell) {
        return add(std::move(name), cell, depthAt(cell.centre().y, area.zAdjustmentAt(cell)));
    }
    // A tenth of the usual depth keeps flat pieces in order by row, yet squeezes them into a thin
    // band around `kFlatDepth`.
    Object& addFlat(std::string name, Cell cell) {
        return add(std::move(name), cell, kFlatDepth + depthAt(cell.centre().y) / 10);
    }

    bool sameBeside(Cell cell, Cell direction) const {
        return map_.at(cell + direction).surface == map_.at(cell).surface;
    }

    void addProp(const Area& area, const Thing& thing) {
        const Prop& prop = *thing.prop;
        Object& object = prop.flat ? addFlat(prop.name, thing.at) : addStanding(prop.name, area, thing.at);
        Vec3 shift{0, 0, thing.door.empty() ? 0 : kDoorwayDepth};
        // Only loose scenery strays. Props with a kind of their own stay on their cell, and so
        // does what grows on soil, which keeps planted rows straight.
        if (thing.kind == Thing::Kind::scenery && map_.at(thing.at).surface != Surface::soil) {
            RandomStream random = randomFor(thing.at + kLeft);
            // Braces fix the order of the draws: x, then y, then the size below. Another draw put
            // before them would change the look of the plants. The size ends between 0.92 and
            // 1.08.
            const Vec2 stray = kStray * Vec2{random.range(-1, 1), random.range(-1, 1)};
            // The depth moves along with the stray, so that the plant still sorts by where its
            // foot now stands.
            shift = {stray, depthAt(stray.y)};
            object.scaled(1 + random.range(-kSizeSpread, kSizeSpread));
        }
        object.setLocalPosition(object.localPosition() + shift);
        makeProp(object, prop);
    }

    void addSurface(const Area& area, Cell cell) {
        const Tile& tile = map_.at(cell);
        const float level = area.zAdjustmentAt(cell);
        switch (tile.surface) {
            // Hedge, wall and soil pieces are added at z 0, because their level goes to the
            // `LevelPiece` instead.
            case Surface::hedge: return hedges_.make(add("hedge", cell, 0), level);
            case Surface::wall: return walls_.make(add("wall", cell, 0), level);
            case Surface::soil: return soil_.make(add("soil", cell, 0), level, kFlatDepth / 2);
            case Surface::fence: return addFence(area, cell);
            case Surface::planks: return addPlanks(cell);
            case Surface::ladder:
                // The cell with no ladder above it is the top: a ladder of three cells gets two
                // plain pieces and one top.
                addFlat("ladder", cell).with<Sprite>(picture(sameBeside(cell, kUp) ? "ladder" : "ladderTop"));
                return;
            case Surface::stairs: addFlat("stairs", cell).with<Sprite>(picture("stairs"), area.style.path); return;
            case Surface::ledge:
                // `WorldMap` marks the cell above a ledge's face as ledge too. Drawing from the
                // face alone gives one picture, mirrored where the higher foot is on the left.
                if (!tile.face) return;
                addFlat("ledgeStones", cell)
                    .scaled(map_.ledgeClimbsLeft(cell) ? -1 : 1, 1)
                    .with<Sprite>(picture("ledge"));
                return;
            case Surface::ground:
            case Surface::path:
            case Surface::span:
            case Surface::water: return;
        }
    }

    void addFence(const Area& area, Cell cell) {
        Object& post = addStanding("fence", area, cell);
        // A post with no fence to its left or right, even one that stands alone, gets the side
        // view.
        const bool across = sameBeside(cell, kLeft) || sameBeside(cell, kRight);
        post.with<Sprite>(across ? area.fence : area.fenceSide);
    }

    /// The boards lie across the way that the duck walks.
    void addPlanks(Cell cell) {
        const auto leads = [&](Cell direction) { return map_.at(cell + direction).surface != Surface::water; };
        // Counts the sides that are not water. With land or planks left and right and water above
        // and below, it is 2 against 0, so sideways; a tie counts as up and down.
        const bool sideways = leads(kLeft) + leads(kRight) > leads(kUp) + leads(kDown);
        Object& deck = addFlat("planks", cell);
        // Piles show where water lies below the deck, and are added before the boards on the same
        // object.
        if (!leads(kDown)) deck.with<Sprite>(picture("piles"));
        deck.with<Sprite>(picture(sideways ? "planksAcross" : "planksAlong"));
    }

    Object& root_;
    const WorldMap& map_;
    std::map<Cell, Ref<Object>> chunks_;
    TileSet<Hedge> hedges_{"overworld/ground/hedge"};
    TileSet<OverworldObject2D> walls_{"overworld/ground/wall"};
    TileSet<DirtPath> soil_{"overworld/ground/soil"};
};

}  // namespace

void addScenery(Scene& scene, const WorldMap& map) { SceneryBuilder(scene, map).build(); }

}  // namespace mire
