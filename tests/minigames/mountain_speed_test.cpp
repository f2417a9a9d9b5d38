/*
 * Plays the mountain glide through its card, keys and pointer, and checks pay, steering, stops and
 * the finish. The helpers look the game up afresh on each call, so a test has to open the card or
 * begin a run before it uses them. Tests then write straight to the game's fields to reach a state
 * quickly. The last test needs no scene, since it measures the laid course as plain data.
 */
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/pieces.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class MountainSpeedTest : public MiniGameTest {
protected:
    MountainSpeedTest() : MiniGameTest("MountainSpeed") {}

    static MountainSpeed& game() { return *scene().find<MountainSpeed>(); }
    static Object& duck() { return *game().player; }
};

TEST_F(MountainSpeedTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 150, .coins = 3}); }

TEST_F(MountainSpeedTest, AdvancePaysFromTheCamerasOwnStart) {
    openCard();
    const float cameraStart = Camera::main().object().position().x;
    pressKey(Key::space);
    wait(0.5f);
    const float advance = Camera::main().object().position().x - cameraStart;
    // Rules out a camera that stood still, for which the pay check below would hold with zero on
    // both sides. An advance of 3 pays 3 * (0.667 + 0.25) = 2.75.
    EXPECT_GT(advance, 3);
    // The frame's own advance is paid in the next one.
    EXPECT_NEAR(gainedXP(), advance * (1 / 1.5f + 0.25f), 0.2f);
}

TEST_F(MountainSpeedTest, ACoinThatBothTheDuckAndTheCoinMeetPaysOnce) {
    // The row before the start is always kept, and lies in the duck's way.
    openCard();
    const auto row = scene().findAll<MSCoin>();
    const int before = static_cast<int>(
        std::ranges::count_if(row, [](const Ref<MSCoin>& coin) { return coin->object().position().x <= 0; }));
    ASSERT_GE(before, 3);
    pressKey(Key::space);
    wait(1.2f);
    EXPECT_EQ(CoinGUI::inScene().coins, before);
}

TEST_F(MountainSpeedTest, TheFirstHoldWaitsHalfASecondAndLaterHoldsSteerAtOnce) {
    begin();
    const auto holdAbove = [&] { player.press(Player::over(duck().position().xy() + Vec2{2, 2})); };
    holdAbove();
    wait(0.4f);
    EXPECT_EQ(game().startdeg, -90);
    wait(0.3f);
    EXPECT_GT(game().startdeg, -60);

    player.release();
    wait(0.1f);
    // Back to the starting heading, so that the second hold is measured from the same place. Its
    // 0.1 seconds are too short for the half second wait of the first hold.
    game().startdeg = -90;
    holdAbove();
    wait(0.1f);
    EXPECT_GT(game().startdeg, -60);
}

TEST_F(MountainSpeedTest, TheUpKeyTurnsTheGlideSteadilyAndAtOnce) {
    begin();
    player.hold(Key::up);
    wait(0.5f);
    // At most 75 degrees a second; the heading is read back from 0 to 360.
    const float turned = deltaAngle(-90, game().startdeg);
    EXPECT_GT(turned, 10);
    EXPECT_LE(turned, 75 * 0.5f);
}

TEST_F(MountainSpeedTest, ReachingTheFinishEndsTheRunAsAWin) {
    begin();
    const float x = MountainSpeedCourse::kFinish - 2;
    // The height has to come from safeY at this same x, or the duck could land in rock just before
    // the finish.
    duck().setPosition({x, layMountainSpeedCourse().safeY(x), 0});
    game().oldPosX = x + MountainSpeed::kCameraLead.x;  // so that the jump pays nothing
    wait(0.5f);
    EXPECT_TRUE(game().finished);
    EXPECT_FALSE(Time::paused());
    EXPECT_TRUE(waitUntil(ended, 3));
}

TEST_F(MountainSpeedTest, InTheLaunchsModeAStandOnlyStopsTheDuck) {
    begin();
    game().gamemode = "mtspec";
    const Vec3 at = duck().position();
    scene().add("stand", at + Vec3{1.2f, 0, 0}).with<BoxCollider>(Vec2{0.4f, 3});
    // At this speed the duck would cover 2 units in the half second, so it meets the stand 1.2
    // units ahead before the checks.
    duck().get<Rigidbody>().velocity = {4, 0};
    wait(0.5f);
    EXPECT_NEAR(duck().get<Rigidbody>().velocity.x, 0, 0.01f);
    EXPECT_FALSE(Time::paused());
    EXPECT_FALSE(ended());
}

TEST(MountainSpeedCourse, LeavesAClearWayFromStartToFinishAndGrowsHarder) {
    const MountainSpeedCourse course = layMountainSpeedCourse();
    float tightestEarly = INFINITY, tightestLate = INFINITY;
    for (float x = MountainSpeedCourse::kStart; x < course.end(); x += 0.1f) {
        const float clear = distanceToRock(course, {x, course.safeY(x)}, 4);
        ASSERT_GE(clear, MountainSpeedCourse::kClearance) << "at x = " << x;
        (x < 300 ? tightestEarly : tightestLate) = std::min(x < 300 ? tightestEarly : tightestLate, clear);
    }
    // Both values start at infinity, so a course that ended before x = 300 would fail here too.
    EXPECT_GT(tightestEarly, tightestLate + 0.4f);
    EXPECT_GT(course.spikes.size(), 300u);
    EXPECT_GT(course.boulders.size(), 60u);
}

}  // namespace
}  // namespace mire
