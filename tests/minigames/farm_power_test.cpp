/*
 * Checks the FarmPower scene, where a barbell raised by a button meets what the trainer throws.
 * Tests either send a single throw at the bar from a chosen angle or set the trainer's countdown
 * by hand and count the warnings that follow. Both ways need beginAlone first, since it removes
 * the warning that is already up and stops further throws. Balls and coins are told apart by the
 * names given to them, so a hand-made throw has to be named as a launched one would be.
 */
#include "minigames/farm_forest/farm_power/farm_power.h"

#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_power/speech_bubble.h"
#include "text/translator.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class FarmPowerTest : public MiniGameTest {
protected:
    FarmPowerTest() : MiniGameTest("FarmPower") {}

    static farmPower& game() { return *scene().find<farmPower>(); }

    /// Begins a run in which the trainer throws nothing.
    void beginAlone() {
        begin();
        // A warning is up as soon as the run begins, and stopping the countdown alone would still
        // let it launch.
        scene().find<WarnIcon>()->object().destroy();
        game().timecount = INFINITY;
    }

    /// Sends a throw straight at the duck from that direction.
    static Ref<Object> sendIn(farmPower::Kind kind, float fromDegrees) {
        const Vec2 from = Vec2::fromAngle(fromDegrees);
        Object& thrown = instantiate(game().shoot[kind], game().bar->position() + from * 3);
        thrown.name = kind == farmPower::ball ? kLaunchedHazard : kLaunchedCoin;
        // The throw starts 3 along the direction and flies back at 10 a second, so it needs about
        // 0.3 seconds to reach the bar. The tests' waits of 0.5 seconds and more leave room for
        // that.
        thrown.get<Rigidbody>().velocity = from * -10;
        return thrown;
    }

    /// Has the trainer throw once, that far into the run, and counts the warnings that follow: three for a burst.
    int warningsOfAThrowAt(float totalTime) {
        game().totalTime = totalTime;
        // Zero makes the throw due at once, and infinity then holds off the next one while a burst
        // brings up the rest of its warnings. The count is taken after 0.7 seconds, before the
        // warnings launch at about one second.
        game().timecount = 0;
        wait(0.1f);
        game().timecount = INFINITY;
        wait(0.6f);
        const std::vector<Ref<WarnIcon>> icons = scene().findAll<WarnIcon>();
        for (const Ref<WarnIcon>& icon : icons) icon->object().destroy();
        // Gives the destroyed warnings time to leave the scene, so that the next call counts from
        // none.
        wait(0.05f);
        return static_cast<int>(icons.size());
    }
};

TEST_F(FarmPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 140, .coins = 3}); }

TEST_F(FarmPowerTest, TheButtonLiftsTheBarbellAndItsWeightDropsIt) {
    beginAlone();
    player.press(Player::over(scene().findNamed("lift")->position().xy()));
    wait(2);
    EXPECT_EQ(game().barang, 90);
    player.release();
    wait(2);
    EXPECT_EQ(game().barang, -90);
    EXPECT_EQ(game().barweight, 0);
}

TEST_F(FarmPowerTest, TheBarbellPaysOnceForABallAndKeepsACoinOut) {
    beginAlone();
    wait(2);
    for (const farmPower::Kind kind : {farmPower::ball, farmPower::coin}) {
        const Ref<Object> thrown = sendIn(kind, 0);
        // Long enough for the throw to arrive and be removed, which is seen by its Ref turning
        // empty.
        wait(1.5f);
        EXPECT_FALSE(thrown);
    }
    // This is the sum over both throws, so a ball paid twice or a coin that paid XP would show
    // here.
    EXPECT_EQ(gainedXP(), 35);
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
    EXPECT_FALSE(Time::paused());
}

TEST_F(FarmPowerTest, WhatGetsPastPaysACoinOrEndsTheRun) {
    beginAlone();
    wait(2);
    sendIn(farmPower::coin, 90);
    wait(0.5f);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    sendIn(farmPower::ball, 90);
    wait(0.5f);
    // The game pauses at the hit, but the end box follows a little later, so the two are checked
    // apart.
    EXPECT_TRUE(Time::paused());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(waitUntil(ended, 1));
}

TEST_F(FarmPowerTest, TheFirstWarningWaitsForPlayAndThenLaunches) {
    openCard();
    wait(2);
    const Ref<WarnIcon> icon = scene().find<WarnIcon>();
    pressKey(Key::space);
    // The two seconds under the card do not count: the launch must fall between 0.9 and 1.1
    // seconds after the press that closes it.
    wait(0.9f);
    EXPECT_TRUE(icon);
    wait(0.2f);
    EXPECT_FALSE(icon);
    EXPECT_TRUE(scene().findNamed(game().r == farmPower::ball ? kLaunchedHazard : kLaunchedCoin));
}

TEST_F(FarmPowerTest, BurstsComeOnlyAfterSevenSecondsAndThePauseKeepsItsFloor) {
    beginAlone();
    // The throw comes within 0.1 seconds of the time set, so 6.5 stays below seven. Twenty turns
    // are played because bursts are drawn at random, and one lucky single throw would prove
    // nothing.
    for (int turn = 0; turn < 20; ++turn) EXPECT_EQ(warningsOfAThrowAt(6.5f), 1) << turn;

    int bursts = 0;
    constexpr int kThrows = 40;
    for (int turn = 0; turn < kThrows; ++turn) {
        const int warnings = warningsOfAThrowAt(50);
        EXPECT_TRUE(warnings == 1 || warnings == 3) << warnings;
        bursts += warnings == 3;
    }
    // Half of them, give or take.
    EXPECT_GT(bursts, kThrows / 4);
    // Of 40 throws, more than 10 and fewer than 30 must be bursts, a wide band about the expected
    // 20.
    EXPECT_LT(bursts, kThrows * 3 / 4);

    // Starts just above the floor, so that a further cut would go past it; the exact comparison
    // shows that the value stops on the floor itself.
    game().hardcontrol[0] = game().hardcontrol[2] + 0.005f;
    wait(2);
    EXPECT_EQ(game().hardcontrol[0], game().hardcontrol[2]);
}

TEST_F(FarmPowerTest, TheTrainersCheersShowOnlyInEnglish) {
    for (const Translator::Language language : {Translator::Language::english, Translator::Language::german}) {
        // The language is set before the card opens, so the scene starts up with it already
        // chosen.
        Translator::language = language;
        openCard();
        wait(0.1f);
        const Object& cheers = scene().find<DestroyBallsAfterHit>()->speechBubble->object();
        EXPECT_EQ(cheers.activeSelf(), language == Translator::Language::english);
    }
}

}  // namespace
}  // namespace mire
