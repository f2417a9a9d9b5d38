/*
 * Checks the FarmSpeed scene, in which the player holds exactly the colours shown while a clock
 * runs down. Colours are bits in a number, so the shown set and the held set are compared as whole
 * numbers. Keys, pads and a sliding finger all feed the same held set, and several tests mix them.
 * Most tests go through beginTurn, which waits for the first signs and then swaps in a known
 * combination.
 */
#include "minigames/farm_forest/farm_speed/farm_speed.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/draw/label.h"
#include "mini_game_test.h"

namespace mire {
namespace {

// Each colour is one bit, so green and red together are 3. Keys a, s and d hold green, red and
// blue; a fourth bit, 8, turns up in the test of the combinations.
constexpr int kGreen = 1, kRed = 2, kBlue = 4;

class FarmSpeedTest : public MiniGameTest {
protected:
    FarmSpeedTest() : MiniGameTest("FarmSpeed") {}

    static farmspeed& game() { return *scene().find<farmspeed>(); }

    /// Plays until the first signs are up, and then shows these colours instead.
    void beginTurn(int combination) {
        begin();
        // The target can be replaced once the signs are up, as choosing them would write over a
        // value set earlier. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(waitUntil([] { return game().ready; }, 3));
        game().targetanswer = combination;
    }

    void hold(Key key, bool held = true) {
        player.hold(key, held);
        step(2);
    }
};

TEST_F(FarmSpeedTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 30, .xp = 200, .coins = 3}); }

TEST_F(FarmSpeedTest, ReadyAndGoHoldTheClockAfterTheCard) {
    begin();
    wait(1.3f);
    // 1.3 seconds have passed since the card, but the scene's own clock has hardly moved, because
    // the game is held until "Go!" is over.
    EXPECT_LT(Time::sceneTime(), 0.05f);
    EXPECT_GT(game().timer, 29.95f);
    wait(0.5f);
    EXPECT_GT(Time::sceneTime(), 0);
    EXPECT_LT(game().timer, 30);
}

TEST_F(FarmSpeedTest, ReadyAndGoWaitForThePauseWindow) {
    begin();
    wait(0.2f);
    click("pause");
    wait(3);
    EXPECT_TRUE(Time::paused());
    EXPECT_LT(Time::sceneTime(), 0.05f);
    click("okay");
    wait(0.5f);
    // Just 0.7 seconds have counted so far, 0.2 before the pause window and 0.5 after it; the
    // three seconds in between must not shorten the hold.
    EXPECT_TRUE(Time::paused());  // the rest of "Ready..." and "Go!"
    EXPECT_TRUE(waitUntil([] { return !Time::paused(); }, 1.5f));
}

TEST_F(FarmSpeedTest, OnlyExactlyTheShownColoursScore) {
    beginTurn(kGreen | kRed);
    const float timer = game().timer;
    hold(Key::d);  // blue is not shown
    hold(Key::a);
    hold(Key::s);
    // With blue still down the held set is 7, not the 3 that is shown, so pressing both right
    // colours scores nothing.
    EXPECT_EQ(gainedXP(), 0);
    EXPECT_NEAR(game().timer, timer - 1, 0.2f);

    // Letting go of the wrong colour is not an answer; pressing a right one again is.
    hold(Key::d, false);
    hold(Key::a, false);
    hold(Key::a);
    EXPECT_EQ(gainedXP(), 10);
    // The wrong press cost a second and the right answer gave half of one back. The tolerance
    // covers the play time that went by as well.
    EXPECT_NEAR(game().timer, timer - 0.5f, 0.3f);
    EXPECT_FALSE(game().ready);

    // Once answered, presses only change what is held.
    hold(Key::d, false);
    hold(Key::d);
    EXPECT_NEAR(game().timer, timer - 0.5f, 0.3f);
}

TEST_F(FarmSpeedTest, EveryPressOfAHiddenColourCostsASecond) {
    beginTurn(kGreen);
    const float timer = game().timer;
    for (int press = 0; press < 3; ++press) pressKey(Key::s);
    EXPECT_NEAR(game().timer, timer - 3, 0.1f);
    // Each press was also let go, so nothing may stay in the held set.
    EXPECT_EQ(game().allcolor, 0);
}

TEST_F(FarmSpeedTest, AColourHeldTwiceCountsOnceAndAStrayReleaseNotAtAll) {
    beginTurn(kGreen | kBlue);
    // Blue was not held, so this release must change nothing; otherwise the held set would be off
    // for the rest of the turn.
    game().up(kBlue);  // a key held since before the scene
    hold(Key::a);
    player.press(Player::over(scene().findNamed("green")->position().xy()));
    step(2);
    EXPECT_EQ(game().allcolor, kGreen);
    hold(Key::a, false);
    // The pad still holds green after the key is let go, so a colour is free only when its last
    // holder releases it.
    EXPECT_TRUE(game().holding(kGreen));
    hold(Key::d);
    EXPECT_EQ(gainedXP(), 10);
    player.release();
    step(2);
    EXPECT_EQ(game().allcolor, kBlue);
}

TEST_F(FarmSpeedTest, OneFingerOrTheMouseSlidesAcrossThePadsToHoldSeveral) {
    beginTurn(kBlue | kRed);
    const auto over = [](const char* pad) { return Player::over(scene().findNamed(pad)->position().xy()); };
    player.press(over("blue"));
    step(2);
    EXPECT_EQ(game().allcolor, kBlue);
    // Blue has to stay held while the finger crosses the gap, or reaching red could not complete
    // the pair.
    player.moveTo((over("blue") + over("red")) / 2);  // the gap between the diagonal pads
    step(2);
    EXPECT_EQ(gainedXP(), 0);
    player.moveTo(over("red"));
    step(2);
    EXPECT_EQ(gainedXP(), 10);
    player.moveTo(over("blue"));
    player.release();
    step(2);
    // One release lets go of both colours that the finger had gathered.
    EXPECT_EQ(game().allcolor, 0);
}

TEST_F(FarmSpeedTest, CombinationsGrowWithRightAnswersAndNeverRepeat) {
    begin();
    // The sets follow the bits: 7, 11, 13 and 14 have three colours and come from 50 points on,
    // while 15, all four at once, is not expected at all.
    const std::set<int> one{1, 2, 4, 8}, upToTwo{1, 2, 3, 4, 5, 6, 9, 10, 12};
    for (const auto& [hardpoint, allowed] : {std::pair{0, one},
                                             {9, one},
                                             {10, upToTwo},
                                             {49, upToTwo},
                                             {50, std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}}) {
        SCOPED_TRACE(hardpoint);
        game().hardpoint = hardpoint;
        std::set<int> seen;
        for (int turn = 0; turn < 300; ++turn) {
            const int last = game().lastans;
            game().setColor();
            EXPECT_NE(game().targetanswer, last);
            seen.insert(game().targetanswer);
        }
        // Equality asks for more than staying within the set: in 300 draws every allowed
        // combination has to turn up.
        EXPECT_EQ(seen, allowed);
    }
}

TEST_F(FarmSpeedTest, TheClockEndsTheRunAndNeverShowsBelowNought) {
    begin();
    wait(2);
    game().timer = 0.3f;
    // Each wrong press costs a second with just 0.3 left, which would take the clock below zero if
    // it were not held there.
    pressKey(Key::s);
    pressKey(Key::s);
    EXPECT_TRUE(waitUntil(ended, 2));
    EXPECT_EQ(game().timer, 0);
    EXPECT_EQ(game().stopwatchText->text(), "0");
}

}  // namespace
}  // namespace mire
