/*
 * Checks the three lane game, in which arrows announce the lanes and balls follow in the same
 * order. beginQuiet() empties the running task and blocks the next one, so lane changes and pay
 * can be tested in peace. The ball test lifts that block again and sets up a task of known length.
 */
#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"

#include <set>

#include "mini_game_test.h"

namespace mire {
namespace {

class SwampPowerTest : public MiniGameTest {
protected:
    SwampPowerTest() : MiniGameTest("SwampPower") {}

    static SwampPowerNew& game() { return *scene().find<SwampPowerNew>(); }

    /// Begins a run in which no task comes.
    void beginQuiet() {
        begin();
        for (const Ref<SwampPowerObject>& thing : scene().findAll<SwampPowerObject>()) thing->object().destroy();
        game().currentArrows.clear();
        game().currentBallPositionsX.clear();
        game().readyToGo = game().fireBalls = false;
        // A list of arrows that is never empty keeps the next task from starting.
        game().currentArrows.push_back(scene().add("holdsTheTask"));
    }
};

TEST_F(SwampPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 30, .xp = 100, .coins = 5}); }

TEST_F(SwampPowerTest, OnePressOfAKeyOrOnePushOfTheStickMovesOneLane) {
    beginQuiet();
    // Moves to lane 0, so that the two presses below cross both steps up to lane 2.
    game().ChangePosition(-1);
    for (const Key key : {Key::right, Key::right}) {
        const int lane = game().currentPosition;
        player.hold(key);
        wait(0.5f);
        player.release(key);
        wait(0.5f);
        EXPECT_EQ(game().currentPosition, lane + 1) << "the key's own axis moved the duck again";
    }
    pressKey(Key::right);
    EXPECT_EQ(game().currentPosition, 2) << "moved beyond the last lane";
    EXPECT_NEAR(game().player->position().x, SwampPowerNew::kRightLaneX, 0.01f);

    player.tiltStick({-1, 0});
    wait(0.5f);
    EXPECT_EQ(game().currentPosition, 1) << "a stick held over moves one lane";
    // The stick has to come back to the middle before another push counts.
    player.tiltStick({0, 0});
    wait(0.1f);
    player.tiltStick({-1, 0});
    wait(0.1f);
    player.tiltStick({0, 0});
    wait(0.1f);
    EXPECT_EQ(game().currentPosition, 0);
    pressKey(Key::left);
    EXPECT_EQ(game().currentPosition, 0);
}

TEST_F(SwampPowerTest, NoLaneGoesUnpickedForMoreThanFourArrows) {
    openCard();
    for (int i = 0; i < 300; ++i) {
        game().GetRandomRotation();
        EXPECT_LT(game().timeSinceLeft, 5);
        EXPECT_LT(game().timeSinceRight, 5);
        EXPECT_LT(game().timeSinceCentre, 5);
    }
}

TEST_F(SwampPowerTest, BallsFollowTheirArrowsInOrderSixUnitsApart) {
    beginQuiet();
    game().currentArrows.clear();
    game().taskLength = 3;
    game().taskLengthFloat = game().taskLengthMax = 3;
    game().readyToGo = true;
    // Parks the duck far outside the lanes, out of the way of the balls. Its lane and target have
    // to move along, or the game would steer it back.
    game().player->setPosition({-20, -3.3f, 1});
    game().positions[1].x = -20;
    game().targetPosX = -20;
    wait(0.02f);
    // A copy, because the game's own list may change while the balls are launched.
    std::vector<float> lanes(game().currentBallPositionsX.begin(), game().currentBallPositionsX.end());
    ASSERT_EQ(lanes.size(), 3u);

    std::vector<float> launchedAt, launchedX;
    std::set<std::uint64_t> seen;
    // Gives up after 1200 frames, 20 seconds at 60 a second, rather than waiting forever for a
    // missing ball.
    for (int frame = 0; frame < 60 * 20 && launchedX.size() < 3; ++frame) {
        step();
        for (const Ref<Object>& ball : game().currentSpikeBalls) {
            // A ball stays listed over many frames; insert reports true just the first time its id
            // is seen, so each launch is noted once.
            if (ball && seen.insert(ball->id()).second) {
                launchedAt.push_back(game().distance);
                launchedX.push_back(ball->position().x);
            }
        }
        EXPECT_TRUE(game().currentArrows.empty() || launchedX.empty()) << "balls came while arrows were showing";
    }
    EXPECT_EQ(launchedX, lanes);
    ASSERT_EQ(launchedAt.size(), 3u);
    // The distance is sampled once a frame, so a gap of 6 can be read slightly long or short.
    for (const std::size_t i : {1u, 2u}) EXPECT_NEAR(launchedAt[i] - launchedAt[i - 1], 6, 0.3f);
}

TEST_F(SwampPowerTest, PowerIsPaidByDistance) {
    beginQuiet();
    wait(5);
    // A distance of 13 pays 10.
    EXPECT_NEAR(gainedXP(), game().distance / 1.3f, 0.2f);
}

}  // namespace
}  // namespace mire
