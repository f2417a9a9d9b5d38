/*
 * Exercises the FarmHealth scene with the bot, held keys and hand-placed drops, and checks how the
 * ball moves, what a catch pays and how a run ends. Tests that need a quiet field start with
 * beginAlone, which puts the next crate off for good, and then drop copies of the game's own
 * templates onto the ball. The helpers look the game up in the scene at each call, so they hold
 * only while a run is on: once it has ended, the game is gone from the scene.
 */
#include "minigames/farm_forest/farm_health/farm_health.h"

#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/warn_icon.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class FarmHealthTest : public MiniGameTest {
protected:
    FarmHealthTest() : MiniGameTest("FarmHealth") {}

    static FarmHealth& game() { return *scene().find<FarmHealth>(); }
    static Rigidbody& ball() { return *game().playerball; }

    /// Begins a run in which nothing drops, with the belt's speed held.
    void beginAlone() {
        begin();
        // Taking frame times off infinity leaves infinity, so the countdown cannot run out however
        // long the test waits.
        game().cratecountdown = INFINITY;
        game().hardspeed[1] = 0;
        wait(0.5f);
    }

    /// Drops one copy of a drop template onto the ball, named as a warning would name it.
    static void dropOnBall(int kind, const char* name) {
        // The template index and the name must agree: the tests pair 1 with kLaunchedCoin and 0
        // with kLaunchedHazard.
        Object& drop = instantiate(game().dropobject.at(kind), ball().object().position() + Vec3{0, 2.5f, 0});
        drop.name = name;
    }
};

TEST_F(FarmHealthTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 2}); }

TEST_F(FarmHealthTest, TheBeltCarriesTheBallOffWhenNobodyPlays) { expectEndsUnplayed(30); }

TEST_F(FarmHealthTest, TheKeysSetTheBallsSpeedAgainstTheBelt) {
    beginAlone();
    const float belt = game().hardspeed[0], run = game().runspeed;
    // With no key the ball takes the belt's speed; with both keys the expected speed is +run, so
    // right wins over left.
    for (const auto& [keys, expected] : {std::pair{std::vector<Key>{}, belt},
                                         {std::vector{Key::right}, run},
                                         {std::vector{Key::left}, -run},
                                         {std::vector{Key::left, Key::right}, run}}) {
        for (const Key key : keys) player.hold(key);
        wait(0.3f);
        EXPECT_NEAR(game().speed, expected, 0.01f) << keys.size();
        EXPECT_NEAR(ball().velocity.x, expected, 0.01f) << keys.size();
        player.letGoOfEverything();
        wait(0.3f);
        // Brings the ball back to the middle, because the distances run in successive cases would
        // otherwise add up, and a ball too far from the camera ends the run.
        ball().setPosition({0, ball().position().y});
    }
}

TEST_F(FarmHealthTest, AJumpWaitsForTheFloorAndNeverForPlay) {
    openCard();
    wait(0.5f);
    pressKey(Key::space);  // dismisses the card
    wait(0.3f);
    // The space press that closed the card must not also count as a jump, so the ball is still on
    // the floor.
    EXPECT_TRUE(FarmHealth::ground);
    EXPECT_NEAR(ball().velocity.y, 0, 0.01f);

    pressKey(Key::up);
    wait(0.1f);
    const float rising = ball().velocity.y;
    EXPECT_GT(rising, 5);
    pressKey(Key::up);
    wait(0.1f);
    // A second jump in the air would push the speed up again; a lower speed than 0.1 seconds
    // earlier shows that the press was ignored.
    EXPECT_LT(ball().velocity.y, rising);
    EXPECT_TRUE(waitUntil([] { return FarmHealth::ground; }, 3));
}

TEST_F(FarmHealthTest, ACoinPaysAndABombEndsTheRunASecondLater) {
    beginAlone();
    dropOnBall(1, kLaunchedCoin);
    wait(1);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    dropOnBall(0, kLaunchedHazard);
    EXPECT_TRUE(waitUntil([] { return game().dead; }, 2));
    dropOnBall(1, kLaunchedCoin);  // still caught until the box is up
    // The run goes on 0.8 seconds after the bomb and must end within the next 0.5, which brackets
    // the one-second delay.
    wait(0.8f);
    EXPECT_FALSE(ended());
    EXPECT_EQ(CoinGUI::inScene().coins, 2);
    EXPECT_TRUE(waitUntil(ended, 0.5f));
}

TEST_F(FarmHealthTest, ABallFarFromTheCameraEndsTheRunAtOnce) {
    beginAlone();
    ball().setPosition({-18, ball().position().y});
    step(2);
    EXPECT_TRUE(Time::paused());
    EXPECT_TRUE(ended());
    EXPECT_FALSE(scene().find<FarmHealth>());
}

TEST_F(FarmHealthTest, DropsComeFromWarningsAboveThePlayAndAreNamedByKind) {
    begin();
    wait(2.2f);
    const Ref<WarnIcon> icon = scene().find<WarnIcon>();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->farmHealth);
    const float x = icon->object().position().x;
    EXPECT_GE(x, -3);
    EXPECT_LE(x, 4.5f);
    // Position and kind are read before the wait, while the warning is still there to be asked.
    const bool bomb = icon->create.name == "bomb";
    wait(1);
    const Ref<Object> drop = scene().findNamed(bomb ? kLaunchedHazard : kLaunchedCoin);
    ASSERT_TRUE(drop);
    EXPECT_NEAR(drop->position().x, x * WarnIcon::kLaunchReach, 0.01f);
    EXPECT_GT(drop->position().y, 6);
}

}  // namespace
}  // namespace mire
