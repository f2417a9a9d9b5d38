/*
 * Plays the runner scene through simulated keys and a stepped clock, and checks what becomes of
 * the duck, the coins and the run. The fixture's helpers look the game up in the current scene at
 * each call, so a test must open the card or begin the run before it uses them. Several tests put
 * an object in the duck's path and wait until the run brings the two together. The growth in
 * difficulty is read from the laid course as plain data, without opening the mini-game's scene.
 */
#include "minigames/farm_forest/forest_power/forest_power.h"

#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_power/forest_power_course.h"
#include "shell/help.h"
#include "shell/scene_buttons.h"
#include "shell/transition.h"
#include "shell/tween/animate.h"
#include "shell/widgets/pop_up.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

using namespace ForestPowerCourse;

class ForestPowerTest : public MiniGameTest {
protected:
    ForestPowerTest() : MiniGameTest("ForestPower") {}

    static ForestPower& game() { return *scene().find<ForestPower>(); }
    static Rigidbody& duck() { return game().player->get<Rigidbody>(); }
    // The sign of the gravity tells ceiling from floor. On a slope the scale is 0, which counts as
    // not on the ceiling.
    static bool onCeiling() { return duck().gravityScale < 0; }

    /// Puts something just ahead of the duck.
    static Object& ahead(std::string name, float distance = 1.5f) {
        return scene().add(std::move(name), duck().object().position() + Vec3{distance, 0, 0});
    }
};

TEST_F(ForestPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 60, .xp = 500, .coins = 20}); }

TEST_F(ForestPowerTest, TheUnplayedRunEndsBehindTheFirstLog) { expectEndsUnplayed(15); }

TEST_F(ForestPowerTest, TheCardsPressFlipsAndASecondTooSoonDoesNot) {
    openCard();
    wait(0.5f);
    pressKey(Key::space);
    EXPECT_TRUE(onCeiling());
    EXPECT_LT(game().mirror->localScale().y, 0);
    // This press falls within the pause after a flip and changes nothing, while the one 0.2
    // seconds later is taken. A pause made much longer than that would fail the last two checks.
    pressKey(Key::space);
    EXPECT_TRUE(onCeiling());
    wait(0.2f);
    pressKey(Key::space);
    EXPECT_FALSE(onCeiling());
    EXPECT_GT(game().mirror->localScale().y, 0);
}

TEST_F(ForestPowerTest, AFlawlessRunAtTheTopOfTheBandReachesTheFinishAndEndsThere) {
    openCard(1);
    wait(0.5f);
    click("okay");
    pressKey(Key::space);
    const std::vector<CoursePiece> course = lay();
    // The bound of 300 seconds' worth of frames turns a run that never ends into a failed check
    // instead of an endless loop.
    for (int frame = 0; frame < 300 * Time::kFrameRate && !ended(); ++frame) {
        const CoursePiece* next = nextPiece(course, duck().position().x);
        // A flip is due when the next piece is in view and on the duck's own side. The wait for
        // the pause keeps the loop from spending taps that the game would ignore.
        if (next && next->nearEdge() < Camera::main().bounds().max.x && next->onCeiling == onCeiling() &&
            Time::unscaledTime() - game().timeLastSwapped > ForestPower::kFlipPauseSeconds) {
            player.tap(Key::space);
        }
        step();
    }
    EXPECT_TRUE(ended());
    // Thorns also end a run with this flag false, so it rules out falling behind, and the position
    // below shows that the finish was reached.
    EXPECT_FALSE(game().dead);
    EXPECT_GE(duck().position().x, kFinishX - 1);
    EXPECT_GT(CoinGUI::inScene().coins, 50);
}

TEST_F(ForestPowerTest, TheCourseGrowsHarder) {
    const std::vector<CoursePiece> course = lay();
    ASSERT_GT(course.size(), 40u);
    const auto mean = [&course](std::size_t from, auto of) {
        float sum = 0;
        for (std::size_t i = from; i < from + 10; ++i) sum += of(i);
        return sum / 10;
    };
    const auto gap = [&course](std::size_t i) { return course[i + 1].nearEdge() - course[i].farEdge(); };
    const auto height = [&course](std::size_t i) { return course[i].height; };
    // With the least size allowed, 41, this is 30: the heights average pieces 30 to 39, and the
    // gaps start one earlier because each also reads the piece after it. The size check keeps the
    // subtraction from wrapping and the two windows apart.
    const std::size_t last = course.size() - 11;
    // Seconds between obstacles, at the speed that a run has at each end.
    EXPECT_GT(mean(0, gap) / ForestPower::kStartSpeed, 2 * mean(last - 1, gap) / kTopSpeed);
    EXPECT_GT(mean(last, height), mean(0, height) + 0.5f);
    EXPECT_EQ(course.front().onCeiling, false) << "The first obstacle must be met by a flip";
    EXPECT_LT(course.back().farEdge(), kFinishX);
}

TEST_F(ForestPowerTest, FallingBehindEndsTheRunOnlyInPlay) {
    begin();
    wait(0.5f);
    // The duck is put 8 units left of the view's centre once. It must survive there while time is
    // slowed, and the return to full speed ends the run.
    Time::timeScale = 0.4f;
    duck().setPosition(Camera::main().object().position().xy() - Vec2{8, 2.5f});
    wait(0.5f);
    EXPECT_FALSE(ended());
    Time::timeScale = 1;
    wait(0.1f);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(game().dead);
}

TEST_F(ForestPowerTest, ACoinPaysAsATriggerAndVanishesUnpaidAsASolid) {
    begin();
    wait(0.5f);
    const Ref<Object> trigger = instantiate(coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger),
                                            duck().object().position() + Vec3{1.5f, 0, 0});
    trigger->name = "coin";
    wait(0.3f);
    EXPECT_FALSE(trigger);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    const Ref<Object> solid = ahead("coin").with<CircleCollider>(kCoinRadius);
    wait(0.3f);
    EXPECT_FALSE(solid);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
}

TEST_F(ForestPowerTest, RunningUpASlopeTakesTheGravityAwayAndThornsEndTheRun) {
    begin();
    wait(0.5f);
    constexpr int kTreeLayer = 8;
    // A right triangle whose face climbs at 45 degrees to the right. Its foot lies 0.2 ahead of
    // the duck, which therefore meets the slope and not the upright side.
    ahead("log", 1.2f).onLayer(kTreeLayer).with<PolygonCollider>(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}});
    wait(0.2f);
    EXPECT_EQ(duck().gravityScale, 0);
    EXPECT_FALSE(ended());

    // Four units tall, so that it meets the duck at whatever height the slope has brought it to.
    ahead("dead", 0.2f).with<BoxCollider>(Vec2{1, 4}, kTrigger);
    wait(0.1f);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(game().dead);
}

TEST_F(ForestPowerTest, AMenuButtonThatTravelsWithTheViewAnswersAPressNearIt) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "leave");
        begin();
        wait(0.5f);
        Object& button = scene().camera().object().add("menuButton", {4, 2, 10});
        if (pause) {
            button.with<ClickToPause>();
        } else {
            button.with<ClickToTransitionToScene>("Overworld");
        }
        button.with<Animate>(Tween::punch(1.2f).on(Tween::Events::none)).attach<ForestPowerMenuButton>().pause = pause;
        wait(0.5f);

        const auto answered = [pause] { return pause ? PopUp::anyOpen() : Transition::currentlyTransitioning; };
        // The first tap, 1.2 below the centre, must miss. The second is about 0.85 away on the
        // diagonal and must hit. The position is read anew for each because the button hangs from
        // the moving camera.
        player.tap(Player::over(button.position().xy() + Vec2{0, -1.2f}));
        wait(0.3f);
        EXPECT_FALSE(answered());
        player.tap(Player::over(button.position().xy() + Vec2{0.6f, -0.6f}));
        wait(0.3f);
        EXPECT_TRUE(answered());
    }
}

}  // namespace
}  // namespace mire
