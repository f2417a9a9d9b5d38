/*
 * Checks the FarmSpecial scene, in which an arrow swings over green and yellow wedges and a press
 * is judged by how far apart they stand. The result feeds a gauge that drains with time, picks the
 * fire on show and ends the run when it is empty. Further tests call the scoring by colour bands
 * along a bar directly, and follow the frame pacing and the copied flame textures. Most tests fix
 * the angles, the gauge or its drain by hand first, because the running game would otherwise move
 * them between two checks.
 */
#include "minigames/farm_forest/farm_special/farm_special.h"

#include <cmath>

#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"
#include "engine/system/main_loop.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

using Game = minigame_Special_1::minigame_Special_1;
using Result = Game::Result;

class FarmSpecialTest : public MiniGameTest {
protected:
    FarmSpecialTest() : MiniGameTest("FarmSpecial") {}

    static Game& game() { return *scene().find<Game>(); }

    /// Holds the arrow at that angle and the wedges at another, and lets a frame show them there.
    void aim(float arrowDegrees, float wedgeDegrees) {
        // The arrow stands at 45 * sin(timer) degrees, so the arcsine gives the phase for a wanted
        // angle: 10 degrees needs asin(0.222), about 0.224. Angles must lie within 45 to either
        // side, and zero speed keeps the phase from moving on.
        game().currentSpeed = 0;
        game().timer = std::asin(arrowDegrees / 45);
        // Target and shown rotation are set alike, so the easing between them has no way left to
        // go.
        game().targetAngle = game().gageRotation = wedgeDegrees;
        step();
    }
};

TEST_F(FarmSpecialTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 200, .coins = 5}); }

TEST_F(FarmSpecialTest, TheSceneAsksForThreeHundredFramesAndStillRunsAtSixty) {
    begin();
    EXPECT_EQ(Time::targetFrameRate, 300);
    EXPECT_DOUBLE_EQ(FramePacer::frameSeconds(), 1.0 / 60);

    FramePacer pacer;
    int frames = 0;
    // 240 pictures of 1/240 second make one second, in which the pacer should release about 60
    // frames. One more or less is allowed for where the first and last fall.
    for (int picture = 0; picture < 240; ++picture) {
        pacer.pass(1.0 / 240);
        if (pacer.secondsUntilDue() == 0) frames += pacer.takeFrames();
    }
    EXPECT_NEAR(frames, 60, 1);

    // The easings that close a share of the way in each frame keep their pace.
    wait(1);
    game().targetAngle = 20;
    game().gageRotation = 0;
    wait(0.1f);
    // 0.1 seconds are six frames, and each closes a quarter of the remaining way. What is left is
    // 0.75^6, about 0.178, so the rotation should stand near 16.4 of 20 degrees.
    EXPECT_NEAR(game().gageRotation, 20 * (1 - std::pow(0.75f, 6)), 0.01f);
}

TEST_F(FarmSpecialTest, APressIsJudgedWhereTheWedgesStandNow) {
    begin();
    wait(0.5f);
    struct Case {
        float arrow, wedges;
        Result result;
        float xp, gauge;
        int coins;
    };
    // The green wedge spans atan(0.5) = 26.6 degrees to each side, the yellow one atan(0.75) = 36.9.
    for (const Case& one : {Case{0, 0, Result::green, 30, 10, 1}, Case{10, -22, Result::yellow, 15, 0, 0},
                            Case{-20, 20, Result::red, 0, -20, 0}}) {
        SCOPED_TRACE(static_cast<int>(one.result));
        game().innerWidth = 0.5f;
        // From 50 the gauge has room for both the gain of 10 and the loss of 20 without touching
        // either end, and with no drain the press alone changes it.
        game().startgage = 50;
        game().gageDownPerSec = 0;
        aim(one.arrow, one.wedges);
        EXPECT_EQ(game().judge(), one.result);
        // The totals are read after judge() and before the press, so the differences below are the
        // effect of the press alone.
        const float xp = gainedXP(), gauge = game().startgage;
        const int coins = CoinGUI::inScene().coins;
        game().targetAngle = 40;  // where the wedges are bound does not count
        pressKey(Key::space);
        EXPECT_EQ(gainedXP() - xp, one.xp);
        EXPECT_EQ(game().startgage - gauge, one.gauge);
        EXPECT_EQ(CoinGUI::inScene().coins - coins, one.coins);
        EXPECT_NEAR(std::abs(game().targetAngle), 0, 11.25f);  // re-aimed within reach of the old width
    }
}

TEST_F(FarmSpecialTest, TheGreenWedgeStopsNarrowingOnScreenAndTheYellowFollowsIt) {
    begin();
    // Green follows the width down to 0.05 and stays there. Yellow is 0.25 wider than the width in
    // the first two rows and six times the width in the last two; both rules give 0.3 at a width
    // of 0.05.
    for (const auto& [width, green, yellow] :
         {std::tuple{0.5f, 0.5f, 0.75f}, {0.05f, 0.05f, 0.3f}, {0.04f, 0.05f, 0.24f}, {0.001f, 0.05f, 0.006f}}) {
        game().innerWidth = width;
        step();
        EXPECT_NEAR(game().greenTriangle->child(0).localScale().x, green, 1e-5f) << width;
        EXPECT_NEAR(game().yellowTriangle->child(0).localScale().x, yellow, 1e-5f) << width;
    }
}

TEST_F(FarmSpecialTest, TheGaugeSetsTheFiresAndEndsTheRunWhenEmpty) {
    begin();
    game().gageDownPerSec = 0;
    // The order of the rows matters, as the fire depends on where the gauge came from: 25 keeps
    // fire 2 on the way down from 50, but keeps fire 3 on the way up from 10. The first row starts
    // above the limit to check the cut to 100.
    for (const auto& [gauge, fire, light] : {std::tuple{150.f, 1, 1.f},
                                             {50.f, 2, 0.75f},
                                             {25.f, 2, 0.75f},
                                             {10.f, 3, 0.5f},
                                             {25.f, 3, 0.5f},
                                             {90.f, 1, 1.f}}) {
        game().startgage = gauge;
        step();
        EXPECT_EQ(game().currentFire, fire) << gauge;
        EXPECT_EQ(game().light.front()->localScale().x, light) << gauge;
        EXPECT_LE(game().startgage, 100);
    }
    game().gageDownPerSec = 10;
    // At 10 a second, 5 is used up in half a second, well within the wait.
    game().startgage = 5;
    EXPECT_TRUE(waitUntil(ended, 1));
    EXPECT_EQ(game().startgage, 0);
}

TEST_F(FarmSpecialTest, TheBandOperationsScoreTheArrowAlongTheBarAndEaseTheBands) {
    begin();
    game().gageDownPerSec = 0;
    // With the red band at 41 after the press and no shift: red below 20.5, yellow to 38.5, green to 62.5, yellow to
    // 80.5, then red; the arrow's angle e lies at (e + 45) / -90 * 100 + 100 along the bar.
    struct Case {
        float degrees;
        float xp, gauge;
    };
    // Along the bar these angles lie at about 5.6, 30, 50, 70 and 94.4, one in each of the five
    // bands. Yellow and green still have the shares worked out for a red of 40, namely 60 * 0.6 =
    // 36 and 24, though red itself is already 41.
    for (const Case& one : {Case{40, 0, -20}, Case{18, 15, 0}, Case{0, 30, 10}, Case{-18, 15, 0}, Case{-40, 0, -20}}) {
        SCOPED_TRACE(one.degrees);
        game().red_rate = 40;
        game().rate_of_green = 40;
        game().updateTarget();
        game().bar_shift = 0;
        game().startgage = 50;
        game().arrow->rotated(one.degrees);
        const float xp = gainedXP(), speed = game().currentSpeed;
        game().click();
        EXPECT_EQ(game().red_rate, 41);
        EXPECT_NEAR(gainedXP() - xp, one.xp, 1e-4f);
        EXPECT_NEAR(game().startgage - 50, one.gauge, 1e-4f);
        EXPECT_NEAR(game().currentSpeed - speed, game().speedUpPerClick, 1e-5f);
        // After the press the shares are worked out anew from red at 41, which leaves 59, of which
        // 60 percent are yellow.
        EXPECT_NEAR(game().yellow_rate, 59 * 0.6f, 1e-4f) << "The bands are drawn again";
    }

    game().red_rate = 60;
    game().bar_shift = 0;
    game().yellow_rate = 30;
    game().green_rate = 10;
    game().colororder = {};
    game().smoothTarget();
    // Red and yellow are split in halves around green, so each border adds half a share, and green
    // its whole one. The numbers give 0.2026, 0.2389, 0.2631 and 0.2994.
    const float first = 0.13f + 60 * 0.5f * 0.242f / 100, second = first + 30 * 0.5f * 0.242f / 100;
    const float third = second + 10 * 0.242f / 100, fourth = third + 30 * 0.5f * 0.242f / 100;
    const std::array<float, 5> ends{first, second, third, fourth, 1};
    for (std::size_t band = 0; band < ends.size(); ++band) {
        // The borders were set to zero, so one call that closes a quarter of the way leaves each
        // at a quarter of its end value.
        EXPECT_NEAR(game().colororder[band], ends[band] / 4, 1e-5f) << band;
    }
    game().red_rate = 95;
    game().click();
    // A click widens red by one, as 40 became 41 above, but no further than this limit.
    EXPECT_EQ(game().red_rate, game().redAreaMax);
}

TEST_F(FarmSpecialTest, TheMirroredFlamesAreCopiedTwentyTimesASecondOfPlay) {
    using minigame_Special_1::ApplyRenderTexture;
    openCard();
    const std::vector<Ref<ApplyRenderTexture>> copies = scene().findAll<ApplyRenderTexture>();
    ASSERT_FALSE(copies.empty());
    wait(0.3f);
    for (const Ref<ApplyRenderTexture>& copy : copies) {
        const Texture& drawn = copy->rawimage->texture();
        EXPECT_EQ(copy->texture.width(), drawn.width() + 1);
        EXPECT_EQ(copy->texture.height(), drawn.height() + 1);
        EXPECT_FALSE(copy->object().get<Sprite>().image) << "Nothing is copied under the card";
    }

    pressKey(Key::space);
    wait(0.1f);
    for (const Ref<ApplyRenderTexture>& copy : copies) {
        EXPECT_EQ(copy->object().get<Sprite>().image, copy->texture);
        // The countdown to the next copy runs within one period: above zero, and at most
        // kCopySeconds just after a copy.
        EXPECT_GT(copy->delayupdate, 0);
        EXPECT_LE(copy->delayupdate, ApplyRenderTexture::kCopySeconds);
    }
    copies.front()->rawimage = {};
    wait(0.2f);  // a copy without its drawing is skipped
    // 0.2 seconds span several copy periods, so the countdown must have been started again even
    // though there was nothing to copy.
    EXPECT_GT(copies.front()->delayupdate, 0);
}

TEST_F(FarmSpecialTest, TheCardsPressIsNoStrikeAndNobodyPlayingLastsTenSeconds) {
    begin();
    wait(0.2f);
    EXPECT_EQ(game().innerWidth, 0.5f);
    EXPECT_EQ(gainedXP(), 0);
    // Together with the 0.2 seconds above this makes 9.8, just short of the ten after which an
    // unplayed run ends.
    wait(9.6f);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(waitUntil(ended, 0.5f));
}

}  // namespace
}  // namespace mire
