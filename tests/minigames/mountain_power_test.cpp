/*
 * Tests the cycles in which pillars drop away and fall back in, the warnings that come before
 * them, and the duck that runs on top. The number of slabs in view serves as the sign of a cycle:
 * four when all are there, fewer once a pillar has gone. Several tests take the duck out of the
 * physics so that they can watch the pillars for longer, and some freeze the pillars to see that
 * the cycles carry on.
 */
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"

namespace mire {
namespace {

class MountainPowerTest : public MiniGameTest {
protected:
    MountainPowerTest() : MiniGameTest("MountainPower") {}

    static MP_Game& game() { return *scene().find<MP_Game>(); }
    static MP_Player& duck() { return *scene().find<MP_Player>(); }
    static int slabsShown() {
        int shown = 0;
        for (const Ref<Object>& one : scene().activeObjects()) shown += one->name == "slab";
        return shown;
    }
};

TEST_F(MountainPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 150, .coins = 2}); }

TEST_F(MountainPowerTest, EndsWhenNobodyPlays) { expectEndsUnplayed(); }

TEST_F(MountainPowerTest, TheDuckRunsWithTheStartingValuesUntilTheFirstCycle) {
    begin();
    wait(1);
    EXPECT_FALSE(game().startTime);
    EXPECT_EQ(duck().maxSpeed, duck().maxSpeeds[0]);
    EXPECT_EQ(duck().jumpForce, duck().jumpForces[0]);
    // The start time is an empty optional until the first cycle, which must come within 1.5
    // seconds after the first one waited here.
    EXPECT_TRUE(waitUntil([] { return game().startTime.has_value(); }, 1.5f));
}

TEST_F(MountainPowerTest, ACycleThatFindsNoPillarLooksAgain) {
    begin();
    duck().rigidbody->setSimulated(false);
    std::vector<Vec3> places;
    for (const Ref<Object>& column : game().columns) {
        places.push_back(column->position());
        column->get<Rigidbody>().setSimulated(false);
        // With their physics off the pillars hang at a height of 20, and in three seconds no slab
        // may go. Their old places are kept so that the row can be rebuilt before the physics is
        // turned on again.
        column->setPosition({column->position().x, 20, 0});
    }
    wait(3);
    EXPECT_EQ(slabsShown(), 4);
    for (std::size_t i = 0; i < places.size(); ++i) {
        game().columns.at(i)->setPosition(places.at(i));
        game().columns.at(i)->get<Rigidbody>().setSimulated(true);
    }
    EXPECT_TRUE(waitUntil([] { return slabsShown() < 4; }, 2));
}

TEST_F(MountainPowerTest, APillarThatIsHeldUpDoesNotStopTheCycles) {
    begin();
    duck().rigidbody->setSimulated(false);
    // Kinematic pillars do not fall by themselves. The slabs must still go, come back and go once
    // more, which shows that a second cycle began.
    for (const Ref<Object>& column : game().columns) column->get<Rigidbody>().type = BodyType::kinematic;
    EXPECT_TRUE(waitUntil([] { return slabsShown() < 4; }, 4));
    EXPECT_TRUE(waitUntil([] { return slabsShown() == 4; }, 5));
    EXPECT_TRUE(waitUntil([] { return slabsShown() < 4; }, 8));
}

TEST_F(MountainPowerTest, TheDuckWalksOnThePillarsAndStandsInTheAirWhateverIsHeld) {
    begin();
    wait(0.5f);
    player.hold(Key::right);
    wait(0.3f);
    EXPECT_EQ(duck().duck->currentState(), "walk_side");
    player.hold(Key::up);
    wait(0.15f);
    // Right is still held here, so being off the ground is what must change the animation from
    // walking to standing.
    ASSERT_FALSE(duck().IsTouchingGround());
    EXPECT_EQ(duck().duck->currentState(), "stand_side");
    player.letGoOfEverything();
}

// From the first blink over a pillar to its drop, or over the sky to the pillar's fall back in.
TEST_F(MountainPowerTest, AtTheHardestAWarningStillGivesAPersonTimeToGetAway) {
    constexpr float kLeastWarning = 0.4f;
    openCard(1);
    click("okay");
    pressKey(Key::space);
    // The pace is the hardest from the end of the first whole cycle. Unplayed, the row soon piles up and its pillars
    // hold each other up, which leaves the pace where it was.
    game().timeToMaxDifficulty = 1;
    duck().rigidbody->setSimulated(false);
    // The duck is parked far to the side so that no pillar lands on it during the long watch.
    duck().object().setPosition({30, 0, 0});
    // A pillar above 8 is taken as one on its way back in from the sky.
    const auto fellBackIn = [] {
        return std::ranges::any_of(game().columns, [](const Ref<Object>& column) { return column->position().y > 8; });
    };
    ASSERT_TRUE(waitUntil(fellBackIn, 10));

    const Sprite& sign = *game().warning->sr;
    for (int warning = 0; warning < 4; ++warning) {
        SCOPED_TRACE(warning);
        // A warning's sign is put away before its pillar moves, so the next that shows is another's first blink.
        ASSERT_TRUE(waitUntil([&] { return sign.enabled(); }, 10));
        const float firstBlink = Time::sceneTime();
        // The sign's height is read at the first blink and tells which event to time: below 1 it
        // stands over a pillar about to drop, otherwise over the place where one will return.
        const bool overPillar = game().warning->object().position().y < 1;
        ASSERT_TRUE(waitUntil([&] { return overPillar ? slabsShown() < 4 : fellBackIn(); }, 5));
        EXPECT_GE(Time::sceneTime() - firstBlink, kLeastWarning) << (overPillar ? "drop" : "return");
    }
    EXPECT_FALSE(ended());
}

TEST_F(MountainPowerTest, APillarOnTheHeadEndsTheRun) {
    begin();
    wait(0.5f);
    Object& column = *game().columns.at(3);
    column.get<Rigidbody>().velocity = {0, -5};
    // The pillar starts 2.3 above the duck and already moves down at 5, so it strikes well within
    // the second allowed.
    column.setPosition(duck().object().position() + Vec3{0, 2.3f, 0});
    EXPECT_TRUE(waitUntil(ended, 1));
    EXPECT_FALSE(MP_Game::isPlaying);
}

}  // namespace
}  // namespace mire
