/*
 * Plays the volleyball mini-game, in which the duck heads the ball towards a rival. The tests do
 * not play out whole rallies: beginRally waits until the ball is live, drop puts it where the case
 * needs it with a chosen velocity, and a few steps later the score, XP, texts and end of the run
 * are checked.
 */
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"

#include <gmock/gmock.h>

#include "engine/draw/label.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

class DesertPowerTest : public MiniGameTest {
protected:
    DesertPowerTest() : MiniGameTest("DesertPower") {}

    static Volleyball& ball() { return *scene().find<Volleyball>(); }
    static Rigidbody& ballBody() { return ball().object().get<Rigidbody>(); }
    static Object& duck() { return *scene().findNamed("player"); }

    /// Begins at that progress and waits out the kick-off.
    void beginRally(float progress = 0) {
        begin(progress);
        // The countdown takes 3 seconds and holds the ball without gravity, so the rally is a
        // tenth of a second old when this returns.
        wait(3.1f);
    }
    void drop(Vec2 at, Vec2 velocity = {0, -1}) {
        ballBody().setPosition(at);
        ballBody().velocity = velocity;
    }
};

TEST_F(DesertPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 30, .coins = 0}); }

TEST_F(DesertPowerTest, AServeThatNobodyHeadsEndsTheRun) { expectEndsUnplayed(10); }

TEST_F(DesertPowerTest, TheCourtSpeaksTheLanguageOfTheXPBar) {
    // Set before the card opens, so that the court's texts are made in French.
    Translator::language = Translator::Language::french;
    openCard();
    EXPECT_EQ(ball().levelText->plainText(), "Niveau 1");
}

TEST_F(DesertPowerTest, EverySecondOfPlayPaysTheLevel) {
    openCard();
    EXPECT_EQ(ball().levelText->plainText(), "Level 1");
    // Opens the card and starts by key, not through begin, so that the level can be read before
    // play.
    pressKey(Key::space);
    wait(2.9f);
    EXPECT_EQ(ball().score, 0) << "the countdown pays nothing";
    EXPECT_EQ(gainedXP(), 0);
    // Makes 4 seconds in all, of which 3 were countdown. The single second of play at level 1 pays
    // 1 point and 2 XP.
    wait(1.1f);
    EXPECT_EQ(ball().score, 1);
    EXPECT_EQ(gainedXP(), 2);
}

TEST_F(DesertPowerTest, ABallOnTheRivalsSandBeatsTheRivalAndOneOnOursEndsTheRun) {
    beginRally();
    // Just above the sand on the rival's side, so that the next step makes it land. The 100 points
    // give 10 XP.
    drop({5, -5.5f});
    step();
    EXPECT_EQ(ball().score, 100);
    EXPECT_EQ(gainedXP(), 10);
    EXPECT_EQ(ball().levelText->plainText(), "Level 2");
    EXPECT_TRUE(scene().findNamed("leaving")) << "the beaten rival walks off";
    EXPECT_EQ(ballBody().gravityScale, 0) << "and the countdown starts again";
    EXPECT_FALSE(ended());

    // The win has started a new countdown, which must run out before the ball is in play again. At
    // x = 0 the sand already counts as ours.
    wait(3.1f);
    drop({0, -5.5f});
    step();
    EXPECT_TRUE(ended());
}

TEST_F(DesertPowerTest, ABallRestingOnTheHeadPaysABalanceBonus) {
    beginRally(2.f / 3);
    ASSERT_EQ(ball().level(), 3);
    const Vec2 head = duck().position().xy() + Vec2{0, 1.45f};
    // The empty velocity matters: by default drop sends the ball down at speed 1.
    drop(head, {});
    wait(100.f / 60 + 0.3f);
    EXPECT_TRUE(ball().balancing);
    EXPECT_THAT(ball().balanceText->plainText(), testing::StartsWith("Balance bonus +"));
    const int before = ball().score;
    drop({-3, 0.5f}, {0, 6});
    step(2);
    EXPECT_FALSE(ball().balancing);
    // The bonus is paid when the ball leaves the head, not while it rests there. Two steps are too
    // short for the pay by the second to add more than 10.
    EXPECT_GT(ball().score, before + 10);
}

TEST_F(DesertPowerTest, AHardHeaderToTheRightIsANiceShot) {
    beginRally();
    const Vec2 head = duck().position().xy();
    // Coming down 0.6 to the right of the duck's middle, the ball is sent to the right, and the
    // jump makes the header hard.
    drop(head + Vec2{0.6f, 2}, {0, -9});
    // Jumps into the ball.
    player.hold(Key::up);
    wait(0.4f);
    player.release(Key::up);
    EXPECT_EQ(ball().niceShotText->plainText(), "Nice shot +5");
    // Play has lasted about half a second, so no pay for a full second has come in either.
    EXPECT_EQ(gainedXP(), 0) << "a bonus of 5 is under 10, so it gives no XP";
}

}  // namespace
}  // namespace mire
