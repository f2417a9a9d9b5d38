// Walking the real map by pointer: over a ledge, up a ladder, through water, by air and down a sink hole.
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

#include "core/inventory.h"
#include "core/items.h"
#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "menus/prizes/prize_dialogues.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/path_search.h"
#include "overworld/people/cast.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/terrain/overworld_coin.h"
#include "support/map_walk.h"
#include "text/translator.h"

namespace mire {
namespace {

using Cells = std::set<Cell>;

// Plays the overworld scene through taps and clicks and checks where the duck ends up and what it
// has gained. Abilities, story progress and the duck's place are global state, so openAt() writes
// them first and then opens the scene, which gives a test a known start even after an earlier
// walk. crossingOver() finds a suitable spot on the map by comparing where the duck can walk with
// and without an ability, and crosses() then tries that spot by pointer. The remaining tests walk
// to named places and wait for the story's progress to change.
struct Abilities {
    bool jump = false, climb = false, swim = false, fly = false;
};

class TravelTest : public MapWalkTest {
protected:
    void openAt(const Abilities& abilities, Vec2 duckAt = OverworldGlobals::kStartPosition, bool roadOpen = true) {
        OverworldGlobals::canJump = abilities.jump;
        OverworldGlobals::canClimb = abilities.climb;
        OverworldGlobals::canSwim = abilities.swim;
        OverworldGlobals::canFly = abilities.fly;
        // Unless it is shut, every world's way is open but for the abilities.
        progressOf(NpcId::kBuilder) = roadOpen ? Story::kBridgeMended : 0;
        // A shut road puts both the builder and the gatekeeper back to 0, so that progress left by
        // another test cannot open the way.
        progressOf(findCastMember("gatekeeper")->id) = roadOpen ? 1 : 0;
        OverworldGlobals::duckPosition = duckAt;
        open("Overworld");
        wait(1);
    }

    static Vec2 duck() { return duckAt(); }

    struct Crossing {
        Cell from, to;
        /// Where the duck can walk without the ability.
        Cells before;
    };

    /// A cell that the duck reaches without the ability, and one near it beyond a surface of that kind that it reaches
    /// only with it.
    Crossing crossingOver(Surface surface, const Abilities& without, const Abilities& with) {
        // The map is opened twice from the same start with only the abilities changed, so a cell
        // found in `after` but not in `before` is owed to the added ability.
        openAt(without);
        Cells before = walkableFrom(Cell::at(OverworldGlobals::kStartPosition));
        openAt(with);
        const Cells after = walkableFrom(Cell::at(OverworldGlobals::kStartPosition));
        for (const Cell from : before) {
            for (const Cell direction : kNeighbours) {
                const Cell over = from + direction;
                // The cell between must be of the wanted surface and itself out of reach before; a
                // ledge or ladder that the duck can already stand on proves nothing about the
                // ability.
                if (WorldMap::get().at(over).surface != surface || before.contains(over)) continue;
                for (const Cell step : kNeighbours) {
                    const Cell beyond = over + step;
                    // The far cell may be of the same surface, such as a second cell of water. The
                    // set can be moved out from under the loops because the return ends them at
                    // once.
                    if (after.contains(beyond) && !before.contains(beyond)) return {from, beyond, std::move(before)};
                }
            }
        }
        ADD_FAILURE() << "no crossing found";
        return {};
    }

    /// Puts the duck on the near side, taps the far one, and tells whether it gets across.
    bool crosses(const Abilities& abilities, const Crossing& crossing) {
        openAt(abilities, crossing.from.centre());
        player.tap(Player::over(crossing.to.centre()));
        // Any cell outside the old reach counts as across, not just the tapped one. A duck that
        // cannot cross uses up the whole wait before this gives false.
        return waitUntil([&] { return !crossing.before.contains(Cell::at(duck())); }, 12);
    }
};

TEST_F(TravelTest, ALedgeIsJumpedALadderClimbedAndWaterSwumOnlyWithTheirAbility) {
    struct Case {
        const char* name;
        Surface surface;
        Abilities without, with;
    };
    // A case keeps the abilities of the one before it and adds a single new one, so the ladder is
    // tried by a duck that can already jump, and the water by one that can jump and climb.
    for (const Case& crossing : {
             Case{"ledge", Surface::ledge, {}, {.jump = true}},
             Case{"ladder", Surface::ladder, {.jump = true}, {.jump = true, .climb = true}},
             Case{"water", Surface::water, {.jump = true, .climb = true}, {.jump = true, .climb = true, .swim = true}},
         }) {
        SCOPED_TRACE(crossing.name);
        const Crossing way = crossingOver(crossing.surface, crossing.without, crossing.with);
        EXPECT_TRUE(crosses(crossing.with, way));
        // The same tap from the same cell must fail without the ability; otherwise the success
        // above could come from some other way round.
        EXPECT_FALSE(crosses(crossing.without, way));
    }
}

TEST_F(TravelTest, FlightTakesTheDuckToAnotherWorld) {
    openAt({.jump = true, .climb = true, .fly = true});
    click("fly");
    wait(0.5f);
    click("flyToCity");
    EXPECT_TRUE(until("Overworld", 15));
    wait(1);
    EXPECT_EQ(OverworldGlobals::currentWorld, Worlds::CITY);
    const Area& city = WorldMap::get().areaOf(Worlds::CITY);
    EXPECT_TRUE(city.box.contains(Cell::at(duck())));
}

// The button slides out of view only after the scene has begun, so a duck that cannot fly can still reach it at first.
TEST_F(TravelTest, TheFlyButtonOpensTheMenuOnlyForADuckThatCanFly) {
    for (const bool canFly : {false, true}) {
        SCOPED_TRACE(canFly);
        OverworldGlobals::canFly = canFly;
        // The scene is opened directly because openAt() would let a second pass before the button
        // is pressed.
        open("Overworld");
        ASSERT_THAT(clickable(), testing::Contains("fly"));
        click("fly");
        wait(0.5f);
        EXPECT_EQ(std::ranges::count(clickable(), "flyToCity"), canFly ? 1 : 0);
        // The menu stops time, so a press that opens nothing must also leave the game running.
        EXPECT_EQ(Time::paused(), canFly);
    }
}

TEST_F(TravelTest, BothSinkHolesLeadUnderground) {
    for (const auto& [world, below] :
         {std::pair{Worlds::CITY, Locations::UNDERGROUND_CITY}, {Worlds::DESERT, Locations::UNDERGROUND_DESERT}}) {
        SCOPED_TRACE(static_cast<int>(world));
        const Area& area = WorldMap::get().areaOf(world);
        const auto hole = std::ranges::find(area.things, Thing::Kind::sinkHole, &Thing::kind);
        ASSERT_NE(hole, area.things.end());
        // The duck starts two cells below the hole, so the tap makes a short walk that ends on it.
        openAt({.jump = true, .climb = true, .fly = true}, (hole->at + kDown + kDown).centre());
        player.tap(Player::over(hole->at.centre()));
        // The location changes before the new scene is ready, hence a second wait for the scene.
        // The two passes expect different locations, so the one left by the city's hole cannot
        // satisfy the desert's.
        EXPECT_TRUE(waitUntil([&] { return OverworldGlobals::currentLocation == below; }, 20));
        EXPECT_TRUE(until("Overworld", 15));
    }
}

int levelOwned(int id, Inventory::Types type) {
    const Inventory::Entry entry = Inventory::GetByTypeAndID(type, id);
    // Something that is not in the inventory counts as level 0.
    return entry ? entry->level : 0;
}

TEST_F(TravelTest, TheBridgeIsMendedWithWhatLiesAboutTheFarm) {
    openAt({}, OverworldGlobals::kStartPosition, /*roadOpen=*/false);
    const auto placeOf = [](std::string_view name) { return MapWalkTest::placeOf(Worlds::FARM, name); };
    for (const char* material : {"rope", "wood", "hammer"}) {
        SCOPED_TRACE(material);
        EXPECT_TRUE(walkOnto(placeOf(material)));
        // The dialogue shows the words for a quest item in the place of a level, which tells that
        // the material was picked up as part of a story.
        EXPECT_EQ(NewItemDialogue::instance->levelText->text(), Translator::GetTranslation(Word::questItem));
    }
    EXPECT_TRUE(walkTo(placeOf("builder")));
    wait(2);
    EXPECT_EQ(progressOf(NpcId::kBuilder), Story::kBridgeMended);
    // The goal lies four rows above the bridge, in the next world, so the walk succeeds only if
    // the mended bridge can be crossed.
    EXPECT_TRUE(walkTo(placeOf("bridge") + Cell{0, 4}));
    EXPECT_EQ(OverworldGlobals::currentWorld, Worlds::FOREST);
}

TEST_F(TravelTest, TheJamMakersBerriesAreFetchedFromThreeCornersOfTheForest) {
    openAt({}, WorldMap::get().areaOf(Worlds::FOREST).landing.centre());
    const auto placeOf = [](std::string_view name) { return MapWalkTest::placeOf(Worlds::FOREST, name); };
    // The first talk comes before the berries are gathered, and the rest of the test has no
    // meaning if the duck never gets there, so a failure here ends it.
    ASSERT_TRUE(walkTo(placeOf("jamMaker")));
    wait(1);
    for (const char* berries : {"redBerries", "blueBerries", "greenBerries"}) {
        SCOPED_TRACE(berries);
        EXPECT_TRUE(walkOnto(placeOf(berries)));
    }
    EXPECT_TRUE(walkTo(placeOf("jamMaker")));
    wait(1);
    EXPECT_EQ(progressOf(NpcId::kBerries), 1);

    const CastMember& jamMaker = *findCastMember("jamMaker");
    // The prize is checked in the inventory as well, since progress alone does not show that it
    // was handed over.
    EXPECT_EQ(levelOwned(jamMaker.prize->itemId, jamMaker.prize->type), jamMaker.prize->level);
}

TEST_F(TravelTest, APressOnTheWayLetsTheDuckFinishItsStepFirst) {
    openAt({});
    const Cell start = Cell::at(duck());
    std::vector<Cell> goals;
    for (const Cell cell : walkableFrom(start)) {
        // Goals are exactly five cells away, columns and rows added together: 3 across and 2 up
        // counts, for instance. That leaves the duck still walking when the second press comes.
        if (std::abs(cell.column - start.column) + std::abs(cell.row - start.row) == 5) goals.push_back(cell);
    }
    ASSERT_GE(goals.size(), 2u);
    DuckMovement& mover = *CameraLinks::get().duck;
    clickAt(goals.front().centre());
    // A few frames bring the duck between two cells, where a new goal cannot take effect at once.
    step(5);
    ASSERT_TRUE(mover.IsMoving());
    // Copied now, because the second press rewrites the path.
    const Vec2 stepping = mover.finalPath.front();

    clickAt(goals.back().centre());
    // The rest of the old path is dropped and only the step under way remains; the flag on the
    // mover keeps the new goal waiting until that step is done.
    EXPECT_THAT(mover.finalPath, testing::ElementsAre(stepping));
    EXPECT_TRUE(mover.changeFlagWhenYouCan);
    // Both conditions are needed: a duck that has stopped while a press is still pending has not
    // yet set out for the new goal.
    EXPECT_TRUE(waitUntil([&] { return !mover.IsMoving() && !mover.changeFlagWhenYouCan; }, 10));
    EXPECT_EQ(Cell::at(duck()), goals.back());
}

TEST_F(TravelTest, APressOnAPersonsFigureGoesToThemAndBringsTheDuckBesideThem) {
    const Cell pip = placeOf(Worlds::FARM, "pip");
    // The tap lands 0.8 above the centre of his cell, on the figure and not at his feet.
    const Vec2 figure = pip.centre() + Vec2{0, 0.8f};
    openAt({});
    player.tap(Player::over(figure));
    // The duck needs a moment to set off, or the wait for it to stand still could end before it
    // has moved.
    wait(0.2f);
    EXPECT_TRUE(waitUntil([] { return !CameraLinks::get().duck->IsMoving(); }, 6));
    EXPECT_EQ(Cell::at(duck()), pip + kLeft);
    ASSERT_TRUE(CameraLinks::get().bigSpeechBubble->showing);

    wait(0.6f);
    click("closeSpeech");
    wait(0.6f);
    // The duck already stands beside him, so this press has no walk to make and must still open
    // the panel.
    player.tap(Player::over(figure));
    wait(0.6f);
    EXPECT_TRUE(CameraLinks::get().bigSpeechBubble->isOpen()) << "a press on him opens the panel again";
    EXPECT_EQ(Cell::at(duck()), pip + kLeft);
}

// Such a coin is never under a duck that stands still.
TEST_F(TravelTest, APressOnACoinBetweenTwoCellsWalksTheDuckAcrossIt) {
    openAt({});
    std::vector<Vec2> between;
    for (const Ref<OverworldCoin>& coin : scene().findAll<OverworldCoin>()) {
        const Vec2 at = coin->object().position().xy();
        // Keeps coins within 6 of the duck that lie more than 0.5 from the centre of their cell.
        // Positions are stored instead of references, so the list does not depend on coins that
        // the duck collects on the way.
        if (distance(at, duck()) < 6 && distance(Cell::at(at).centre(), at) > 0.5f) between.push_back(at);
    }
    ASSERT_GE(between.size(), 2u);
    for (const Vec2 coin : between) {
        // A coin's id is made from its x position alone.
        const std::string id = OverworldCoin::idAt(coin.x);
        player.tap(Player::over(coin + Vec2{0, 0.36f}));
        wait(0.2f);
        const DuckMovement& mover = *CameraLinks::get().duck;
        // The next coin is tapped from wherever this walk ends, so the duck must have come to rest
        // with no press pending.
        EXPECT_TRUE(waitUntil([&] { return !mover.IsMoving() && !mover.changeFlagWhenYouCan; }, 8));
        EXPECT_THAT(OverworldGlobals::collectedCoinIds, testing::Contains(id));
    }
}

TEST_F(TravelTest, AStoryPlayedThroughBesideItsTellerTakesItsPageDown) {
    for (const char* berries : {"redBerries", "greenBerries", "blueBerries"}) {
        const Items::Key& key = *Items::findKey(berries);
        // The berries are owned before the scene opens and the duck starts beside the jam maker,
        // so the story runs through during the second that openAt() waits.
        Inventory::grant(key.id, key.type);
    }
    openAt({}, (placeOf(Worlds::FOREST, "jamMaker") + kRight).centre());
    EXPECT_EQ(progressOf(NpcId::kBerries), 1);
    closeWhatIsOpen();
    wait(1);
    EXPECT_FALSE(CameraLinks::get().bigSpeechBubble->showing) << "her request makes way for her thanks";
    EXPECT_TRUE(CameraLinks::get().smallSpeechBubble->showing);
}

TEST_F(TravelTest, TheLetterGoesFromTheForestToTheBuilder) {
    openAt({}, WorldMap::get().areaOf(Worlds::FOREST).landing.centre());
    ASSERT_TRUE(walkTo(placeOf(Worlds::FOREST, "letterWriter")));
    // The letter is handed over to a duck that has heard the writer out.
    wait(1.5f);
    closeWhatIsOpen();
    EXPECT_TRUE(waitUntil([] { return progressOf(NpcId::kLetterGiver) == 1; }, 10));
    // This walk leads from the forest back to the farm, so it gets a longer limit than the others.
    EXPECT_TRUE(walkTo(placeOf(Worlds::FARM, "builder"), 80));
    wait(1.5f);
    closeWhatIsOpen();
    // openAt() left the builder at the mended bridge, so this value can only come from the
    // delivery.
    EXPECT_TRUE(waitUntil([] { return progressOf(NpcId::kBuilder) == Story::kLetterDelivered; }, 10));
}

TEST_F(TravelTest, TheProfessorsGlassesAreFoundAndRewarded) {
    openAt({.jump = true, .climb = true}, WorldMap::get().areaOf(Worlds::SWAMP).landing.centre());
    const auto placeOf = [](std::string_view name) { return MapWalkTest::placeOf(Worlds::SWAMP, name); };
    ASSERT_TRUE(walkTo(placeOf("professor")));
    EXPECT_TRUE(walkOnto(placeOf("glasses")));
    EXPECT_TRUE(walkTo(placeOf("professor")));
    EXPECT_TRUE(waitUntil([] { return progressOf(NpcId::kGlasses) == 1; }, 10));
    // The prize is looked for a little after the progress changes, not in the same frame.
    wait(3);
    const CastMember& professor = *findCastMember("professor");
    EXPECT_EQ(levelOwned(professor.prize->itemId, professor.prize->type), professor.prize->level);
}

}  // namespace
}  // namespace mire
