// The real map with the real path search: what each stage of the road opens, and what it keeps shut.
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "core/items.h"
#include "core/overworld_globals.h"
#include "overworld/buildings/shop_stock.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/path_search.h"
#include "overworld/people/cast.h"
#include "overworld/people/npc.h"
#include "overworld/terrain/overworld_coin.h"
#include "support/map_walk.h"

namespace mire {
namespace {

using Cells = std::set<Cell>;

/// What the road has given by the time that the duck is meant to reach each world.
struct Stage {
    // The fields after the world are filled by position in the tables below, so their order is
    // part of those tables. What is left out stays false.
    Worlds world;
    bool bridge = false, gatekeeperBeaten = false, jump = false, climb = false, fly = false, swim = false;
};

// Each stage keeps what came before and adds one thing: the bridge for the forest, the
// gatekeeper's defeat for the mountains, then jumping, climbing and flying. Swimming is in none of
// them, so no door may depend on it.
constexpr std::array kStages{
    Stage{Worlds::FARM},
    Stage{Worlds::FOREST, true},
    Stage{Worlds::MOUNTAINS, true, true},
    Stage{Worlds::DESERT, true, true, true},
    Stage{Worlds::SWAMP, true, true, true, true},
    Stage{Worlds::CITY, true, true, true, true, true},
};
constexpr Stage kEverything{Worlds::CITY, true, true, true, true, true, true};

class MapTest : public MapWalkTest {
protected:
    static const WorldMap& map() { return WorldMap::get(); }

    // Writes each flag whether it is true or false, because one test opens several stages in turn
    // and nothing may linger from the last. The map is opened after that, so that it starts with
    // the progress already in place.
    void openAt(const Stage& stage) {
        OverworldGlobals::canJump = stage.jump;
        OverworldGlobals::canClimb = stage.climb;
        OverworldGlobals::canFly = stage.fly;
        OverworldGlobals::canSwim = stage.swim;
        progressOf(NpcId::kBuilder) = stage.bridge ? Story::kBridgeMended : 0;
        if (const CastMember* gatekeeper = findCastMember("gatekeeper")) {
            progressOf(gatekeeper->id) = stage.gatekeeperBeaten ? 1 : 0;
        }
        OverworldGlobals::duckPosition = OverworldGlobals::kStartPosition;
        open("Overworld");
        wait(1);
    }

    /// From the start, and from every landing that flight reaches.
    static Cells reachable(const Stage& stage) {
        // Without flight the duck has just the ground that joins up with the start. With flight
        // each main-world landing is a further starting point, and the cells of all the walks are
        // merged.
        Cells cells = walkableFrom(Cell::at(OverworldGlobals::kStartPosition));
        if (!stage.fly) return cells;
        for (const Area& area : map().areas()) {
            if (area.location != Locations::MAIN_WORLD) continue;
            const Cells more = walkableFrom(area.landing);
            cells.insert(more.begin(), more.end());
        }
        return cells;
    }

    /// A door, or a person, is reached from a cell beside it.
    static bool besideReached(const Cells& cells, Cell place) {
        // The place itself may be solid, so one reached neighbour will do.
        return cells.contains(place) ||
               std::ranges::any_of(kNeighbours, [&](Cell direction) { return cells.contains(place + direction); });
    }

    static bool anyIn(const Cells& cells, Worlds world) {
        return std::ranges::any_of(cells, [&](Cell cell) {
            // A cell may belong to no area, and then the pointer is null. Places outside the main
            // world do not count as having entered a world.
            const Area* area = map().areaAt(cell);
            return area && area->world == world && area->location == Locations::MAIN_WORLD;
        });
    }
};

TEST_F(MapTest, EachStageOpensItsWorldsDoorsAndKeepsTheNextWorldShut) {
    for (const Stage& stage : kStages) {
        SCOPED_TRACE(testing::Message() << "stage of world " << static_cast<int>(stage.world));
        openAt(stage);
        const Cells cells = reachable(stage);
        for (const Area& area : map().areas()) {
            // Relies on the worlds being numbered in the order of the road: areas beyond the stage
            // are skipped here, and the one directly after it is checked below.
            if (area.location != Locations::MAIN_WORLD || area.world > stage.world) continue;
            for (const Thing& thing : area.things) {
                if (thing.door.empty()) continue;
                EXPECT_TRUE(besideReached(cells, thing.at))
                    << area.name << ": the door to " << thing.door << " at " << thing.at.column << ", " << thing.at.row;
            }
        }
        // The city is the last stage, so there is no next world to look for.
        if (stage.world != Worlds::CITY) {
            EXPECT_FALSE(anyIn(cells, static_cast<Worlds>(static_cast<int>(stage.world) + 1)));
        }
    }
}

TEST_F(MapTest, WithEverythingLearntEveryPersonFindAndCoinCanBeReached) {
    // This is the one stage with swimming, which finds and coins may need although the doors do
    // not.
    openAt(kEverything);
    const Cells cells = reachable(kEverything);
    for (const Area& area : map().areas()) {
        if (area.location != Locations::MAIN_WORLD) continue;
        for (const Thing& thing : area.things) {
            if (thing.kind != Thing::Kind::person && thing.kind != Thing::Kind::find) continue;
            EXPECT_TRUE(besideReached(cells, thing.at)) << area.name << ": " << thing.name;
        }
        for (const Vec2 coin : area.coins) {
            EXPECT_TRUE(besideReached(cells, Cell::at(coin))) << area.name << ": the coin at " << coin.x;
        }
    }
}

TEST_F(MapTest, FixedSpotsLieOnOpenGroundAndCoinsHaveIdsOfTheirOwn) {
    // One set serves all the areas, because an id is made from the coin's x alone. Two coins at x
    // 3.2 would both be called c2|5c, however far apart they lie in height or area.
    std::set<std::string> ids;
    for (const Area& area : map().areas()) {
        for (const Vec2 coin : area.coins) {
            EXPECT_TRUE(ids.insert(OverworldCoin::idAt(coin.x)).second) << area.name << " " << coin.x;
        }
        // The landings are where flight puts the duck down, and the walks in the tests above begin
        // there.
        EXPECT_FALSE(map().at(area.landing).solid) << area.name << "'s landing";
    }
    EXPECT_FALSE(map().at(Cell::at(OverworldGlobals::kStartPosition)).solid);
}

TEST_F(MapTest, EveryItemCanBeHadSomewhere) {
    // Type and number together name an item, as the same number occurs under several types. Shops,
    // prizes, things on the map and the story's gifts all add to this set, and at the end each
    // known key must be in it.
    std::set<std::pair<Inventory::Types, int>> had;
    const auto add = [&](const Items::Key& key) { had.insert({key.type, key.id}); };
    for (const ShopStock& shop : shopStock()) {
        for (const auto& shelf : shop.shelves) std::ranges::for_each(shelf, add);
    }
    for (const CastMember& member : cast()) {
        if (member.prize) had.insert({member.prize->type, member.prize->itemId});
    }
    for (const Area& area : map().areas()) {
        for (const Thing& thing : area.things) {
            // Most names on the map need not be items, so a name without a key is passed over.
            if (const Items::Key* key = Items::findKey(thing.name)) add(*key);
        }
    }
    // What the story hands over in person: the letter and its reward, the rambler's gift, the mallard's loot and
    // outfit, the crown, and the four abilities that the teachers give.
    for (const char* given : {"letter", "glamRockGlasses", "firecrackers", "earthquakeGenerator", "mallardHat",
                              "mallardCostume", "grandTournamentCrown", "jumping", "climbing", "flying", "swimming"}) {
        // A misspelt word stops the test here, before the next line reads through the pointer.
        ASSERT_TRUE(Items::findKey(given)) << given;
        add(*Items::findKey(given));
    }
    for (const Items::Key& key : Items::keys()) {
        EXPECT_TRUE(had.contains({key.type, key.id})) << key.word << " cannot be had";
    }
}

}  // namespace
}  // namespace mire
