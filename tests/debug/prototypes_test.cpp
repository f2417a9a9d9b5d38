/*
 * Plays the older prototype games, the battle panel and the tool scenes through keys, clicks and
 * direct calls on their components. The prototype tests start with begin, which opens a scene and
 * gets past its card, then read the game's state after timed waits. The two sweeps at the end
 * share one list of scene names: one clicks through the controls of a scene, the other hands the
 * scene to a seeded random player.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/battle_control.h"
#include "core/inventory.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "minigames/mountain_desert_swamp/prototypes/older_games.h"
#include "support/game_test.h"
#include "training/tutorials.h"

namespace mire {
namespace {

struct Prototypes : GameTest {
    /// Opens the scene and dismisses its card.
    void begin(const std::string& sceneName) {
        open(sceneName);
        // The card gets time to come up before the key, and the key gets time to act before a test
        // looks for the game's objects.
        wait(0.3f);
        pressKey(Key::space);
        wait(0.1f);
    }
};

TEST_F(Prototypes, TheLaunchThrowsWithThePowerOfTheHoldAndAFallEndsIt) {
    begin("MountainSpecialPrototype");
    MountainSpecial& game = *scene().find<MountainSpecial>();
    game.press();
    step();
    game.release();
    step();
    // The sideways throw is the hold time times 4, so a hold of one fixed step gives 4 *
    // kFixedDeltaTime.
    EXPECT_NEAR(game.player->velocity.x, 4 * Time::kFixedDeltaTime, 1e-4f) << "even a tap throws a little";
    EXPECT_GT(game.player->velocity.y, 20);

    game.press();
    wait(13);
    // Thirteen seconds at 4 a second would make 52, so exactly 50 shows the upper limit.
    EXPECT_EQ(game.power, 50);
    game.release();
    step();
    EXPECT_NEAR(game.player->velocity.x, 50, 1e-3f);
    // Keeps x and puts the player low, which stands in for a missed landing.
    game.player->setPosition({game.player->position().x, -8});
    step();
    EXPECT_TRUE(ended());
}

TEST_F(Prototypes, TheClimberKeepsToItsFourRowsUnderSidewaysGravity) {
    begin("SwampPowerPrototype");
    SwampPower& game = *scene().find<SwampPower>();
    // Gravity pulls along negative x here, so the rows that the player changes between are heights
    // in y.
    EXPECT_EQ(Physics::gravity, Vec2(-9.8f, 0));
    // Already in row 0, so this must not take playerstate below it.
    game.leftdown();
    EXPECT_EQ(game.playerstate, 0);
    // Five presses from row 0 would lead to 5; the state has to stop at 3, the last of the four
    // rows.
    for (int press = 0; press < 5; ++press) pressKey(Key::right);
    EXPECT_EQ(game.playerstate, 3);
    wait(0.5f);
    EXPECT_NEAR(game.player->position().y, -1.75f, 0.05f);
}

TEST_F(Prototypes, TheTwoPlatformGamesFreezeWithoutAnEndBox) {
    begin("SwampDefencePrototype");
    SwampDefence& defence = *scene().find<SwampDefence>();
    defence.coinrate = 0;
    EXPECT_TRUE(waitUntil([] { return Time::timeScale == 0; }, 30)) << "an armed bomb runs out";
    // The game stops time itself, but no end box may come up.
    EXPECT_FALSE(ended());

    begin("SwampHealthPrototype");
    EXPECT_TRUE(waitUntil([] { return Time::timeScale == 0; }, 30)) << "the scroll front catches a duck that stands";
    EXPECT_FALSE(ended());
}

TEST_F(Prototypes, TheRunnersUpButtonHoldsTheUpArrowAndJumps) {
    begin("SwampHealthPrototype");
    SwampHealth& game = *scene().find<SwampHealth>();
    // The player needs time to settle on the ground, or the upward speed below could not be told
    // from a fall or a bounce.
    wait(1);
    ASSERT_NEAR(game.player->velocity.y, 0, 0.05f) << "standing";
    game.Down(0);
    EXPECT_TRUE(game.held(Key::up));
    // No step lies between the call and this check, so the jump has to be given within Down
    // itself.
    EXPECT_GT(game.player->velocity.y, 1);
    game.Up(0);
    EXPECT_FALSE(game.held(Key::up));

    // Lets the first jump come to rest, so that a speed near zero after the left button means that
    // no new jump began.
    wait(1.5f);
    game.Down(1);
    EXPECT_TRUE(game.held(Key::left));
    EXPECT_NEAR(game.player->velocity.y, 0, 0.05f) << "only the up arrow jumps";
    game.Up(1);
}

TEST_F(Prototypes, TheOlderGamesCardsSayHowTheyArePlayed) {
    for (const char* name :
         {"MountainSpecialPrototype", "SwampPowerPrototype", "SwampDefencePrototype", "SwampHealthPrototype"}) {
        SCOPED_TRACE(name);
        open(name);
        wait(0.3f);
        const auto tutorial = Tutorials::GetCurrent();
        // An assertion rather than an expectation, because the lines below read through the
        // pointer.
        ASSERT_TRUE(tutorial);
        EXPECT_THAT(texts(), testing::IsSupersetOf({tutorial->mobilePart1, tutorial->mobilePart2}));
        // The gamepad wording is not looked for on the screen, so it is merely required to exist.
        EXPECT_FALSE(tutorial->mobilePart1.empty() || tutorial->mobilePart2.empty() || tutorial->gamepadPart1.empty());
    }
}

TEST_F(Prototypes, TheSecondBattlePanelGivesGearAndStartsTheFight) {
    open("BattleCanvasTest");
    wait(0.5f);
    click("changeItem");
    wait(0.3f);
    // One click on changeItem has to put all three of these into the inventory.
    for (const auto& [type, id] :
         {std::pair{Inventory::Types::HAT, 2}, {Inventory::Types::COSTUME, 1}, {Inventory::Types::WEAPON, 7}}) {
        EXPECT_TRUE(Inventory::Contains(id, type));
    }
    // The fight stands still while the panel is open.
    EXPECT_EQ(Time::timeScale, 0);
    click("close");
    wait(0.3f);
    click("startGame");
    wait(0.3f);
    EXPECT_TRUE(scene().findNamed("hpPanel")->activeSelf());
    // Looking up a name that is not in the scene gives an empty result, so this says that the
    // inspect view is gone.
    EXPECT_FALSE(scene().findNamed("inspect"));
    EXPECT_FALSE(BattleControl::pause);
}

// Both sweeps below walk this list, so a name added here gets the clicks and the random player.
constexpr const char* kToolScenes[] = {"Debug",
                                       "ControllerTest",
                                       "RemoteTest",
                                       "MovementTest",
                                       "TerrainTest",
                                       "ItemListTest",
                                       "AvatarTest",
                                       "InventoryPrototype",
                                       "SocialTest",
                                       "MountainSpecialPrototype",
                                       "SwampPowerPrototype",
                                       "SwampDefencePrototype",
                                       "SwampHealthPrototype",
                                       "BattleCanvasTest",
                                       "BehaviourShelf",
                                       "OverworldPieces"};

TEST_F(Prototypes, EveryControlOfEveryToolSceneTakesAClick) {
    for (const char* sceneName : kToolScenes) {
        open(sceneName);
        const std::vector<std::string> controls = clickable();
        // The set drops repeated names, so a name that several controls share is clicked once.
        for (const std::string& control : std::set(controls.begin(), controls.end())) {
            SCOPED_TRACE(fmt::format("{} in {}", control, sceneName));
            // A click may leave the scene or change it, so it is opened afresh before the next
            // control.
            open(sceneName);
            click(control);
            wait(0.5f);
        }
    }
}

/// The random player wanders from these scenes into the rest of the game, so each seed takes another way.
struct RandomInput : GameTest, testing::WithParamInterface<std::uint64_t> {
    // The seed has to reach GameTest when it is built, and GetParam can already be called at that
    // point.
    RandomInput() : GameTest({.seed = GetParam()}) {}
};

TEST_P(RandomInput, EveryToolAndPrototypeSceneTakesIt) {
    for (const char* sceneName : kToolScenes) {
        SCOPED_TRACE(sceneName);
        // A script of two lines: the first goes to the scene, the second starts the random player.
        run(fmt::format("scene {}\nmonkey 20", sceneName));
    }
}

// Six seeds over sixteen scenes make 96 runs; within one seed the scenes follow each other in the
// same game.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Values(1, 2, 6, 7, 11, 22));

}  // namespace
}  // namespace mire
