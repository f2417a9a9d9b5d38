/*
 * Drives the debug scenes with text commands that click, type, press keys and move the pointer,
 * then reads the scene, the shown texts, the log and the static progress. It covers the title
 * screen code, the cheat buttons, the screenshot taker, the avatar harness and the prototypes for
 * inventory, movement and terrain. Keys sent with "key down" stay held over later commands until
 * "key up". Several cases also call a component directly or change its data between commands.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/items.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "debug/cheats.h"
#include "debug/movement_prototypes.h"
#include "debug/screenshot_taker.h"
#include "debug/small_tests.h"
#include "debug/test_animation.h"
#include "engine/draw/graphics.h"
#include "engine/draw/sprite.h"
#include "engine/physics/physics.h"
#include "look/duck.h"
#include "look/toolkit/inventory_prototype.h"
#include "overworld/people/npc.h"
#include "support/game_test.h"
#include "training/coin_gui.h"
#include "training/online/leaderboards.h"

namespace mire {
namespace {

using testing::Contains;
using testing::Not;

struct DebugTest : GameTest {
    // Gives the first avatar in the scene, which matters once a case has spawned a second.
    static KV_API::AnimationAvatar& avatar() { return *scene().find<KV_API::AnimationAvatar>(); }
    static Sprite& layer(const char* name) { return avatar().object().findDescendant(name)->get<Sprite>(); }
};

TEST_F(DebugTest, OnlyTheExactCodeOnTheTitleScreenOpensIt) {
    // An empty variable leaves the built-in code in force. Capitals or a letter after the code
    // spoil it, while letters before it, or a code typed in two parts, do not.
    setenv("MIRELUND_DEBUG_CODE", "", 1);
    open("TitleScreen");
    run("type TVXOPENPANEL\ntype tvxopenpanelx");
    EXPECT_EQ(scene().name(), "TitleScreen");
    run("type quacktvxopen\ntype panel");
    EXPECT_TRUE(until("Debug", 1));

    // A code from the variable replaces the built-in one, which then no longer works, and it may
    // contain spaces.
    setenv("MIRELUND_DEBUG_CODE", "let me in", 1);
    open("TitleScreen");
    run("type tvxopenpanel");
    EXPECT_EQ(scene().name(), "TitleScreen");
    run("type let me in");
    EXPECT_TRUE(until("Debug", 1));
}

TEST_F(DebugTest, TheCodesKeeperTriesTheTestBoard) {
    open("TitleScreen");
    DebugCheatCode& code = *scene().find<DebugCheatCode>();
    // No board is in use yet, so sending and reading must each end in a log line and not in a
    // crash.
    code.UploadScore(100);
    EXPECT_TRUE(Log::contains("Could not upload score to leaderboard"));
    code.PrintLeaderboard();
    EXPECT_TRUE(Log::contains("Could not load leaderboard"));

    auto boards = std::make_unique<MemoryLeaderboards>("Me");
    // The rivals hold 20 to 180 points. A score of 150 ranks third behind 180 and 160, and the
    // first seven end with Rival 4 at 80, so Rival 3 is left out.
    for (int rival = 1; rival <= 9; ++rival) boards->add("RadiZozider", fmt::format("Rival {}", rival), rival * 20);
    Leaderboards::use(std::move(boards));
    code.UploadScore(150);
    EXPECT_TRUE(Log::contains("You are now rank 3"));
    EXPECT_TRUE(Log::contains("Me: 150"));
    EXPECT_TRUE(Log::contains("Rival 5: 100"));
    EXPECT_FALSE(Log::contains("Rival 3: 60")) << "only the first seven are listed";
    EXPECT_TRUE(Log::contains("Total entries: 7"));
}

TEST_F(DebugTest, ItsButtonsChangeTheProgress) {
    using namespace OverworldGlobals;
    currentWorld = Worlds::DESERT;
    open("Debug");
    // Swim is clicked twice and ends up off again, which shows that the button toggles.
    run("click Jump\nclick Swim\nclick Swim\nclick giveCoins\nclick giveXP\nclick giveFlight\nclick winTournament");
    EXPECT_TRUE(canJump && canFly && !canSwim && !canClimb);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Can jump up ledges", "Cannot swim"}));
    EXPECT_EQ(PlayerInfo::coins, 50);
    EXPECT_EQ(Levels::GetTotalLevel(), 25);
    // DESERT is saved as world 3, but its tournament progress sits at index 2.
    EXPECT_EQ(tournamentProgress[2], 3);

    Scenes::define("Overworld", [](Scene&) {});  // which leaves the prize and the position as they were handed over
    currentPrize = Inventory::grant(1, Inventory::Types::HAT, 3);
    run("click winBattle\nscene Debug\nclick City");
    EXPECT_EQ(NPCprogress, decltype(NPCprogress){});
    EXPECT_TRUE(justWonAPrize);
    // The prize was already granted above, so winning it must not add a second entry.
    EXPECT_EQ(Inventory::inventory.size(), 1u);
    EXPECT_EQ(duckPosition, Vec2(33.28f, 3.2f));
    EXPECT_EQ(scene().name(), "Overworld");
}

TEST_F(DebugTest, AScreenshotIsAPictureOfTheViewAndAFailedOneIsTriedOnce) {
    playtest->window();
    run("scene Debug\nclick screenshots\nclick screenshots\nscene FarmPower\nwait 1");
    // The second click adds no second taker, and the one there has come along into the training
    // scene.
    EXPECT_EQ(scene().findAll<ScreenshotTaker>().size(), 1u);
    EXPECT_FALSE(scene().find<CoinGUI>());

    const std::string folder = Prefs::folder() + "/AppStoreScreenshots";
    // A plain file with the folder's name keeps the folder from being created, so the shot has to
    // fail.
    std::ofstream(folder) << "in the way";
    run("key press K\nwait 0.2");
    // The failed shot has used up number 1. That the count is still 1 after the wait shows it was
    // not tried again, and the next picture is number 2.
    EXPECT_EQ(ScreenshotTaker::id, 1);

    std::remove(folder.c_str());
    scene().find<ScreenshotTaker>()->TakeHiResShot();
    step();
    // Taken right after the shot with no step between, so both pictures show the same frame. It
    // goes into the folder that the shot needed first.
    Graphics::capture().writePng(folder + "/view.png");
    const auto bytes = [](std::ifstream file) { return std::string(std::istreambuf_iterator<char>(file), {}); };
    const std::string shot = bytes(std::ifstream(folder + "/2 - iPhone.png"));
    EXPECT_TRUE(shot.starts_with("\x89PNG"));
    EXPECT_TRUE(shot == bytes(std::ifstream(folder + "/view.png")));
}

TEST_F(DebugTest, TheScreenshotTakerHidesTheCoinCounterWhileTheGamesStillPayCoins) {
    run("scene Debug\nclick screenshots\nscene MountainSpeed");
    runBot(15);
    EXPECT_FALSE(scene().find<CoinGUI>()) << "hidden";
    // A search of the scene does not find the hidden counter, but inScene still reaches it, and it
    // goes on counting into the purse.
    EXPECT_GT(CoinGUI::inScene().coins, 0);
    EXPECT_EQ(PlayerInfo::coins, CoinGUI::inScene().coins);
}

TEST_F(DebugTest, AQuickWinShowsItsItemEvenBesideAnNpcWhoFightsForCoins) {
    open("Overworld");
    const auto npcs = scene().findAll<NPC>();
    // Picks an NPC with a battle and a coin prize but without long messages, tutorial or builder,
    // so that standing beside it sets up a battle without a prize item.
    const auto fightsForCoins = std::ranges::find_if(npcs, [](const Ref<NPC>& npc) {
        return npc->battle && npc->coinPrize && npc->longMessages.empty() && !npc->tutorial && !npc->builder;
    });
    ASSERT_NE(fightsForCoins, npcs.end());
    // The duck is placed half a unit beside the NPC before the quick win leads back to the
    // Overworld, so the NPC clears the prize while the won item is to be shown.
    OverworldGlobals::duckPosition = (*fightsForCoins)->object().position().xy() + Vec2{0.5f, 0};
    OverworldGlobals::currentPrize = Items::getArmour(2, Inventory::Types::HAT);

    run("scene Debug\nclick winBattle\nwait 1");
    EXPECT_FALSE(OverworldGlobals::currentPrize) << "the NPC has set up its own battle";
    EXPECT_THAT(texts(), Contains(Items::getArmour(2, Inventory::Types::HAT)->name));
}

TEST_F(DebugTest, TheAvatarIsWrittenAsXmlAndReadBackAndBadXmlIsReported) {
    run("scene AvatarTest\nclick Test\nkey down W");
    // With W held the hat shows its back while the body keeps its front picture, so layers choose
    // their pictures separately.
    EXPECT_EQ(layer("hat").image, Image("duck/iceHockeyMask_back"));
    EXPECT_EQ(layer("body").image, Image("duck/body_front"));
    const std::string red = avatar().toXMLString();

    // Another avatar is loaded in between; otherwise applying the first text again would prove
    // nothing.
    run("click AvatarXML");
    EXPECT_EQ(layer("costume").color.a, 0);
    avatar().stringXML = red;
    avatar().ApplyStringXML(true);
    EXPECT_EQ(layer("body").color, (Color{1, 0, 0}));
    EXPECT_EQ(avatar().toXMLString(), red);

    // The first text is cut off after 90 characters and is not well formed. The second is sound
    // XML but holds no avatar. Either way the avatar that is shown must stay as it was.
    const std::pair<std::string, const char*> bad[] = {{red.substr(0, 90), "String syntax Error"},
                                                       {"<a/>", "no avatar"}};
    for (const auto& [text, error] : bad) {
        avatar().stringXML = text;
        avatar().ApplyStringXML(true);
        expectError(error);
        EXPECT_EQ(avatar().toXMLString(), red);
    }
    // This prefix asks for a stored avatar by name. When there is none, the message takes the
    // place of the text in the same field.
    avatar().stringXML = "PlayerPrefs:Nobody";
    avatar().ApplyStringXML(true);
    EXPECT_EQ(avatar().stringXML, "PlayerPrefs not contains Avatar: Nobody");
}

TEST_F(DebugTest, TheHarnessSpawnsADuckFromTheStoreAndObeysItsDropdown) {
    run("scene AvatarTest\nclick newDuckStringXML\nclick choices\nclick walk_side\nkey down W");
    const auto spawned = scene().findAll<KV_API::AnimationAvatar>().at(1);
    EXPECT_EQ(spawned->avatar.find("/duck_all/DuckBody/body")->color, "21A4DF");
    // The state chosen in the dropdown holds although W is down, which would otherwise change it.
    EXPECT_EQ(avatar().object().get<AnimationControl>().currentState(), "walk_side");

    // Without its layers the document no longer matches the duck, and the next click on Test has
    // to log the missing layer.
    avatar().avatar.layerlist.clear();  // an outdated document
    run("click Test");
    EXPECT_TRUE(Log::contains("/duck_all/DuckBody/body. XML(Outdate) not Contains this layer"));
}

TEST_F(DebugTest, TheStatPopUpKeepsToItsRowsAndIconsAndToTheScreen) {
    run("scene InventoryPrototype\nclick slot:Hockey mask\nwait 0.2");
    EXPECT_THAT(texts(), Contains("Speed +1.25"));
    const Ref<Object> popUp = scene().findNamed("popup"), mallet = scene().findNamed("mallet");
    EXPECT_LT(popUp->position().y, 0);

    auto& stats = mallet->get<KV_API::QRZ_invetory::itemxml>().data.statlist;
    // Adds ten rows with the values 2 to 11 and the icon numbers -1 and 99 in turn. The row with
    // 10 is shown and the one with 11 is not.
    for (int i = 2; i <= 11; ++i) stats.push_back({"", static_cast<float>(i), "Luck", i % 2 ? -1 : 99});
    run("click hide\nclick mallet\nwait 0.2");
    EXPECT_THAT(texts(), testing::AllOf(Contains("Luck +10"), Not(Contains("Luck +11"))));
    // For the mallet the pop-up opens above the item, as its many rows have to stay on the screen.
    EXPECT_GT(popUp->position().y, mallet->position().y);
}

TEST_F(DebugTest, ThePrototypesFindThePointerAndShapeTheGround) {
    run("scene MovementTest\npointer move 0.7 0.5\nwait 2");
    EXPECT_GT(scene().findNamed("searcher")->position().x, 3);
    EXPECT_NEAR(scene().find<DuckMovementTest>()->pathPoints.at(0).x, -2.53f, 0.05f);
    // With the target straight ahead, the new direction is a quarter turn to the left of the old
    // one.
    EXPECT_EQ(DuckMovementTest::GetNewDirection({1, 0}, {5, 0}), Vec2(0, 1));

    run("scene TerrainTest\npointer move 0.5 0.7\nkey press X");
    // The pointer is above the middle of the view. X puts ground under it, and Space takes the
    // same ground away again.
    EXPECT_TRUE(Physics::overlapPoint({0, 1.5f}));
    run("key press Space");
    EXPECT_FALSE(Physics::overlapPoint({0, 1.5f}));
}

TEST_F(DebugTest, AShotIsNumberedAndNamedForTheDeviceByTheWidthAlone) {
    const std::pair<int, const char*> widths[] = {
        {2299, "iPhone"}, {2300, "iPhone X"}, {2700, "iPhone X"}, {2701, "iPad"}};
    // Each call for a name uses up a number, so the four names count from 1 to 4, and the count
    // has to be at zero when the test starts.
    for (int number = 1; const auto& [width, device] : widths) {
        EXPECT_THAT(ScreenshotTaker::ScreenShotName(width, 4000),
                    testing::EndsWith(fmt::format("/AppStoreScreenshots/{} - {}.png", number++, device)));
    }
}

TEST_F(DebugTest, TheHarnessTakesTheLastHeldKeyAndTurnsAtOnce) {
    run("scene AvatarTest\nwait 0.2");
    Object& duck = avatar().object();
    using State = std::pair<std::string, std::string>;
    // Sends the keys, then reports the animation state and the side faced; a negative x scale
    // means left. Keys from earlier calls are still held.
    const auto drive = [&](const char* keys) {
        run(keys);
        return State(duck.get<AnimationControl>().currentState(), duck.localScale().x < 0 ? "left" : "right");
    };
    EXPECT_EQ(drive("key down W\nkey down A"), State("walk_side", "left"));
    // A is still down here, and D wins because it was pressed later.
    EXPECT_EQ(drive("key up W\nkey down D"), State("walk_side", "right"));
    // The left arrow turns the duck to the side without making it walk, even with W held.
    EXPECT_EQ(drive("key up A\nkey up D\nkey down Left\nkey down W"), State("stand_side", "left"));
    // With no key held the duck faces front, but the mirrored scale stays as it was.
    EXPECT_EQ(drive("key up Left\nkey up W"), State("stand_front", "left"));

    scene().find<TestAnimation>()->changeState("walk_back");
    EXPECT_EQ(drive("key down D"), State("walk_back", "right")) << "a chosen state still lets the keys turn the duck";
}

TEST_F(DebugTest, TheSearchSnapsToTheGridAndTheProbeNamesTheSide) {
    run("scene MovementTest");
    Object& searcher = *scene().findNamed("searcher");
    const DuckMovementTest2& search = searcher.get<DuckMovementTest2>();
    // This point snaps down to the origin, while the one three times as far out snaps up to the
    // next grid point.
    searcher.setPosition({0.64f, 0.32f});
    EXPECT_EQ(search.GridPosition(), Vec3(0, 0, 0.005f));
    searcher.setPosition({1.92f, 0.96f});
    EXPECT_EQ(search.GridPosition().xy(), Vec2(2.56f, 1.28f));

    Object& prober = *scene().findNamed("prober");
    Object& other = scene().add("other");
    // Height counts for more than width: at (1, 0.5) the answer is already UP, while 0.45 down
    // still gives RIGHT. Two objects at the same place give DOWN.
    const std::pair<Vec2, std::string_view> sides[] = {{{1, 0}, "RIGHT"},      {{-1, 0}, "LEFT"},     {{1, 0.5f}, "UP"},
                                                       {{1, -0.45f}, "RIGHT"}, {{-1, -0.6f}, "DOWN"}, {{0, 0}, "DOWN"}};
    for (const auto& [way, side] : sides) {
        other.setPosition(prober.position() + Vec3(way, 0));
        EXPECT_EQ(prober.get<DuckMovementTest>().ObjectLocation(other), side) << way.x << ", " << way.y;
    }
}

TEST(ToCamelCase, RunsTheFirstFiveWordsTogether) {
    // The double space makes no empty word, the punctuation is dropped, and the sixth word is left
    // out.
    EXPECT_EQ(TestInventorySaving::ToCamelCase("Big red  hat, for ducks. Really"), "bigRedHatForDucks");
    EXPECT_EQ(TestInventorySaving::ToCamelCase(""), "");
}

}  // namespace
}  // namespace mire
