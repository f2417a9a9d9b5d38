/*
 * Checks the claw over the belt: catching, scoring, speeds, reach, repeated drops and bombs. A
 * drop runs through the claw's states, from "ready" to "dropping" to "lifting" and back, and the
 * tests wait on those names rather than on fixed times. beginEmpty() clears the belt and stops new
 * items, after which underTheClaw() places one so that belt and claw meet. The belt speed must be
 * set before that call, and kept steady.
 */
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"

#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class SwampSpecialTest : public MiniGameTest {
protected:
    SwampSpecialTest() : MiniGameTest("SwampSpecial") {}

    static SwampSpecial& game() { return *scene().find<SwampSpecial>(); }
    static ClawControl& claw() { return *game().claw; }

    /// Begins a run with an empty belt that brings nothing more.
    void beginEmpty() {
        begin();
        game().dropIntervalMin = game().dropInterval = INFINITY;
        // Lets a frame pass before the clearing, so that an item that still arrives in it is
        // removed too.
        step();
        for (const Ref<SwampSpecialItem>& item : scene().findAll<SwampSpecialItem>()) item->object().destroy();
        step();
    }

    /// Puts a copy of the template on the belt where it will be under the claw when a drop that begins now reaches
    /// the bottom.
    static Object& underTheClaw(const Template& item) {
        // The claw falls at twice the belt speed. The item therefore starts half the drop height
        // to the right: a drop of 6 at belt speed 1.5 takes 2 seconds, in which the belt moves 3.
        const float dropSeconds = (ClawControl::kTop - ClawControl::kBottom) / (2 * game().beltSpeed);
        Object& copy = instantiate(item);
        const float x = claw().rb->position().x + game().beltSpeed * dropSeconds;
        copy.setPosition({x, copy.position().y, copy.position().z});
        return copy;
    }
};

TEST_F(SwampSpecialTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 200, .coins = 2}); }

TEST_F(SwampSpecialTest, TheClawLiftsAnAppleOffTheStillBeltAndScoresIt) {
    beginEmpty();
    game().beltSpeedStart = game().beltSpeed = 1.5f;
    game().beltSpeedIncrease = 0;
    for (const int pick : {0, 2}) {
        // Pay and coins add up over both rounds, so each round compares with its own start.
        const float xp = gainedXP();
        const int coins = CoinGUI::inScene().coins;
        underTheClaw(game().objects[pick]);
        pressKey(Key::down);
        ASSERT_TRUE(waitUntil([] { return claw().state == "lifting"; }, 4));
        ASSERT_TRUE(waitUntil([] { return claw().state == "ready"; }, 3));
        EXPECT_EQ(gainedXP() - xp, pick == 0 ? 40 : 50);
        EXPECT_EQ(CoinGUI::inScene().coins - coins, pick == 0 ? 0 : 1);
        EXPECT_TRUE(scene().findAll<SwampSpecialItem>().empty());
    }
}

TEST_F(SwampSpecialTest, AtBeltSpeedThreeTheClawDropsSixUnitsASecondAndLiftsTwelve) {
    beginEmpty();
    game().beltSpeedMax = game().beltSpeed = 3;
    game().beltSpeedIncrease = 0;
    player.hold(Key::down);
    step(3);
    player.release(Key::down);
    ASSERT_EQ(claw().state, "dropping");
    const float y = claw().rb->position().y;
    wait(0.5f);
    // Half a second at 6 units a second. The tolerance allows for about one frame, 0.1 units at 60
    // frames a second.
    EXPECT_NEAR(y - claw().rb->position().y, 3, 0.11f);
    ASSERT_TRUE(waitUntil([] { return claw().state == "lifting"; }, 2));
    const float low = claw().rb->position().y;
    wait(0.25f);
    // Twelve units a second for a quarter of a second, again with about one frame, 0.2 units, to
    // spare.
    EXPECT_NEAR(claw().rb->position().y - low, 3, 0.21f);
}

TEST_F(SwampSpecialTest, TheClawGoesAsFarAsItsReachButNeverOutOfView) {
    beginEmpty();
    for (const int width : {960, 1680}) {
        SCOPED_TRACE(width);
        Screen::fitWindow(width, 720);
        for (const Key side : {Key::right, Key::left}) {
            player.hold(side);
            wait(3);
            player.release(side);
            // Whichever limit is nearer counts: the claw's own reach, or the view's edge less half
            // the claw's width.
            const float reach = std::min(ClawControl::kReach, Camera::main().halfSize().x - ClawControl::kHalfWidth);
            EXPECT_NEAR(std::abs(claw().rb->position().x), reach, 0.05f);
        }
    }
    // Puts the window back to its usual shape, where the reach and not the view is the limit.
    Screen::fitWindow(1280, 720);
    EXPECT_GT(Camera::main().halfSize().x - ClawControl::kHalfWidth, ClawControl::kReach);
}

TEST_F(SwampSpecialTest, HoldingDownDropsAgainAsSoonAsTheClawIsBack) {
    beginEmpty();
    game().beltSpeed = 3.5f;
    game().beltSpeedIncrease = 0;
    player.hold(Key::down);
    ASSERT_TRUE(waitUntil([] { return claw().state == "lifting"; }, 3));
    // Down is still held and not pressed anew, so the next drop has to come from the held key
    // alone.
    ASSERT_TRUE(waitUntil([] { return claw().state != "lifting"; }, 3));
    step();
    EXPECT_EQ(claw().state, "dropping");
}

TEST_F(SwampSpecialTest, NeverThreeBombsInARow) {
    beginEmpty();
    // No wait between items, so that 400 frames bring enough of them to judge the order.
    game().dropIntervalMin = game().dropInterval = 0;
    game().dropRandomness = 0;
    int inARow = 0, most = 0, bombs = 0;
    for (int frame = 0; frame < 400; ++frame) {
        step();
        for (const Ref<SwampSpecialItem>& item : scene().findAll<SwampSpecialItem>()) {
            // Looks only at items near the place where they appear. Each one counted is destroyed
            // at once, so it is not counted again in the next frame.
            if (item->object().position().x < SwampSpecial::kDropX - 0.5f) continue;
            inARow = item->bomb ? inARow + 1 : 0;
            bombs += item->bomb;
            most = std::max(most, inARow);
            item->object().destroy();
        }
    }
    // Exactly 2, not at most 2: pairs of bombs have to occur, or the rule would not have been put
    // to the test.
    EXPECT_EQ(most, 2);
    EXPECT_GT(bombs, 100);
}

TEST_F(SwampSpecialTest, ABombThatTouchesTheClawEndsTheRun) {
    beginEmpty();
    game().beltSpeed = 2;
    game().beltSpeedIncrease = 0;
    underTheClaw(game().bomb);
    pressKey(Key::down);
    ASSERT_TRUE(waitUntil(ended, 5));
    EXPECT_EQ(gainedXP(), 0);
}

}  // namespace
}  // namespace mire
