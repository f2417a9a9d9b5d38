// The roads into battle on the real map, played by pointer: a challenger's button, the mallard's gang and the police,
// and the tournament hall's door and desk.
#include <gmock/gmock.h>

#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "battle/rewards/ko.h"
#include "core/inventory.h"
#include "core/levels.h"
#include "core/player_info.h"
#include "engine/camera.h"
#include "overworld/people/cast.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "shell/transition.h"
#include "support/map_walk.h"
#include "text/translator.h"

namespace mire {
namespace {

using Inventory::Types;
using testing::Contains;
using testing::HasSubstr;
namespace Globals = OverworldGlobals;

constexpr int kMallet = 1, kLaser = 25, kFarmer = 7, kMallardOutfit = 14, kEarthquake = 10;

class RoadTest : public MapWalkTest {
protected:
    /// Every skill at that level, and that weapon in hand.
    static void train(int level, int weaponId) {
        Levels::powerXP = Levels::speedXP = Levels::defenceXP = Levels::healthXP = Levels::specialXP = level * 100.f;
        Inventory::grant(weaponId, Types::WEAPON);
        PlayerInfo::weaponId = weaponId;
    }
    /// Far beyond anyone on the map.
    static void beInvincible() {
        train(100, kLaser);
        Levels::powerXP = Levels::defenceXP = 900000;
    }

    /// Opens the overworld in `world` with every ability and every road open.
    void openIn(Worlds world, Cell at) {
        Globals::canJump = Globals::canClimb = Globals::canSwim = Globals::canFly = true;
        progressOf(NpcId::kBuilder) = Story::kBridgeMended;
        progressOf(findCastMember("gatekeeper")->id) = 1;
        Globals::currentWorld = world;
        Globals::duckPosition = at.centre();
        open("Overworld");
        wait(1);
    }

    /// Walks up to somebody, and stops once they have opened the big panel.
    void talkTo(Worlds world, const char* name) {
        const auto talking = [name] {
            const Ref<Object> person = scene().findNamed(name);
            return person && person->get<NPC>().showingMessage && panel().isOpen();
        };
        ASSERT_TRUE(walkTo(placeOf(world, name), 60, talking)) << name;
        wait(0.6f);
    }

    static BattleDuck& playersDuck() {
        return *Camera::main().object().get<BattleControl>().duck[BattleControl::player];
    }

    /// From the card's button to the knock-out, with the bot tapping the circle; then on to the next scene. True for a
    /// win.
    bool fight() {
        EXPECT_TRUE(until("Battle"));
        click("fight");
        runBot(200);
        EXPECT_TRUE(ended());
        const bool won = playersDuck().enemyDead;
        EXPECT_TRUE(waitUntil([] { return Transition::currentlyTransitioning; }, 5));
        return won;
    }

    void backOnTheMap() {
        ASSERT_TRUE(until("Overworld"));
        wait(1);
    }

    static BigSpeechBubble& panel() { return *CameraLinks::get().bigSpeechBubble; }
};

TEST_F(RoadTest, AChallengerIsLostToAndThenBeaten) {
    const CastMember& farmer = *findCastMember("farmer");
    ASSERT_EQ(farmer.id, kFarmer);
    train(1, kMallet);
    openIn(Worlds::FARM, WorldMap::get().areaOf(Worlds::FARM).landing);
    talkTo(Worlds::FARM, "farmer");
    // Coins picked up on the way.
    const int found = PlayerInfo::coins;
    click("battle");
    EXPECT_FALSE(fight());
    backOnTheMap();
    EXPECT_EQ(progressOf(kFarmer), 0);
    EXPECT_EQ(PlayerInfo::coins, found);
    EXPECT_EQ(Globals::currentWorld, Worlds::FARM);

    // It gloats, and will fight again.
    talkTo(Worlds::FARM, "farmer");
    const TranslationList::NPCTranslation& lines = TranslationList::fromAssets().npcTranslations.at(kFarmer);
    EXPECT_EQ(panel().text, Translator::GetTranslation(lines.dialogueAfterBeatingPlayer));
    train(40, kMallet);
    click("battle");
    EXPECT_TRUE(fight());
    backOnTheMap();
    EXPECT_EQ(progressOf(kFarmer), 1);
    EXPECT_EQ(PlayerInfo::coins, found + farmer.coins);
    EXPECT_THAT(texts(), Contains(std::to_string(farmer.coins) + " coins"));
}

TEST_F(RoadTest, TheMallardsGangFallsAndThePoliceComeForHisLoot) {
    constexpr Worlds kDesert = Worlds::DESERT;
    beInvincible();
    openIn(kDesert, WorldMap::get().areaOf(kDesert).landing);
    const TranslationList::NPCTranslation& witness =
        TranslationList::fromAssets().npcTranslations.at(findCastMember("witness")->id);
    talkTo(kDesert, "witness");
    EXPECT_EQ(panel().text, Translator::GetTranslation(witness.dialogue1));
    closeWhatIsOpen();
    EXPECT_FALSE(scene().findNamed("officer")) << "the police come only once the mallard is beaten";

    talkTo(kDesert, "mallard");
    click("battle");
    for (std::size_t round = 0; round < mallardRun().size(); ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(progressOf(NpcId::kMallard), 0);
        ASSERT_TRUE(fight());
    }
    backOnTheMap();
    EXPECT_EQ(progressOf(NpcId::kMallard), Story::kMallardBeaten);
    EXPECT_TRUE(Inventory::ContainsInventoryItem(kMallardOutfit, Types::HAT));
    EXPECT_TRUE(Inventory::ContainsInventoryItem(kMallardOutfit, Types::COSTUME));
    EXPECT_THAT(texts(), Contains(Inventory::GetByTypeAndID(Types::HAT, kMallardOutfit)->name));
    closeWhatIsOpen();

    // The officer asks after the loot, which the mallard then hands over.
    ASSERT_TRUE(scene().findNamed("officer"));
    ASSERT_TRUE(walkTo(placeOf(kDesert, "officer")));
    EXPECT_EQ(progressOf(NpcId::kPolice), Story::kPoliceMet);
    closeWhatIsOpen();
    talkTo(kDesert, "mallard");
    EXPECT_EQ(panel().text, Translator::GetTranslation(Word::waitYouWereTalking));
    click("okaySpeech");
    wait(0.5f);
    EXPECT_EQ(progressOf(NpcId::kMallard), Story::kLootPassedOn);
    EXPECT_TRUE(Inventory::ContainsInventoryItem(kEarthquake, Types::WEAPON));
    closeWhatIsOpen();

    // Who holds the loot has it out with the police.
    talkTo(kDesert, "officer");
    const int coins = PlayerInfo::coins;
    click("battle");
    ASSERT_TRUE(fight());
    backOnTheMap();
    EXPECT_EQ(progressOf(NpcId::kPolice), Story::kPoliceBeaten);
    EXPECT_EQ(PlayerInfo::coins, coins + findCastMember("officer")->coins);
    closeWhatIsOpen();

    // The witness has heard.
    talkTo(kDesert, "witness");
    EXPECT_EQ(panel().text, Translator::GetTranslation(witness.dialogue2));
}

class HallTest : public RoadTest {
protected:
    /// Walks through the hall's door and pays at the desk.
    void enterTournament(Worlds world) {
        const Cell hall = hallOf(world);
        ASSERT_TRUE(walkTo(hall + kDown));
        player.tap(Player::over(hall.centre()));
        ASSERT_TRUE(until("Tournament"));
        wait(1);
        coinsAtDesk = PlayerInfo::coins;
        click("enter");
    }

    int coinsAtDesk = 0;

    /// The cell of its door.
    static Cell hallOf(Worlds world) {
        const Area& area = WorldMap::get().areaOf(world);
        const auto hall = std::ranges::find(area.things, "Tournament", &Thing::door);
        if (hall == area.things.end()) throw std::invalid_argument("no hall in " + area.name);
        return hall->at;
    }

    /// Wins all three rounds.
    void winAllRounds() {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(fight());
        }
    }
};

TEST_F(HallTest, TheForestCupIsWonFromTheDesk) {
    beInvincible();
    PlayerInfo::coins = 50;
    openIn(Worlds::FOREST, WorldMap::get().areaOf(Worlds::FOREST).landing);
    enterTournament(Worlds::FOREST);
    constexpr int kFee = 10;
    EXPECT_EQ(PlayerInfo::coins, coinsAtDesk - kFee);
    winAllRounds();
    backOnTheMap();
    const int prize = allTournaments()[0].coinPrize;
    EXPECT_EQ(Globals::tournamentProgress[0], 1);
    EXPECT_EQ(PlayerInfo::coins, coinsAtDesk - kFee + prize);
    EXPECT_THAT(texts(), Contains(std::to_string(prize) + " coins"));
    // Back at the hall's door.
    EXPECT_LT((hallOf(Worlds::FOREST).centre() - duckAt()).length(), 1.5f);
}

TEST_F(HallTest, TheFirstCityCupLeadsThroughTheEndingAndBack) {
    beInvincible();
    PlayerInfo::coins = 50;
    PlayerInfo::name = "Pip";
    openIn(Worlds::CITY, WorldMap::get().areaOf(Worlds::CITY).landing);
    enterTournament(Worlds::CITY);
    winAllRounds();
    ASSERT_TRUE(until("EndCutscene"));
    EXPECT_TRUE(Inventory::ContainsInventoryItem(kCrownHatId, Types::HAT));
    EXPECT_TRUE(waitUntil([] { return testing::Value(texts(), Contains("Three cheers for Pip!")); }, 8));
    EXPECT_TRUE(waitUntil([] { return testing::Value(clickable(), Contains("next")); }, 20));
    click("next");
    backOnTheMap();
    EXPECT_EQ(Globals::tournamentProgress[4], 5);
    EXPECT_EQ(Globals::currentWorld, Worlds::CITY);
}

}  // namespace
}  // namespace mire
