#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"

#include <cmath>
#include <numbers>

#include "core/levels.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"

namespace mire {
namespace {

class MountainDefenceTest : public MiniGameTest {
protected:
    MountainDefenceTest() : MiniGameTest("MountainDefence") {}

    static MountainDefence& game() { return *scene().find<MountainDefence>(); }

    /// Begins a run in which the turrets hold their fire.
    void beginQuiet() {
        begin();
        game().shootcoubtdown = INFINITY;
    }

    /// A rock from that turret, sent straight at a point that the duck will reach.
    static Ref<Object> fireAt(Vec2 from, Vec2 to) {
        Object& turret = *scene().findNamed("shooter (1)");
        turret.setPosition({from, 0});
        turret.setLocalAngles({0, 0, (to - from).angle()});
        Shooter::optionrate = -1;
        turret.get<Shooter>().Shoot();
        return scene().findNamed("mas");
    }
};

TEST_F(MountainDefenceTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 150, .coins = 1}); }

TEST_F(MountainDefenceTest, ARockOnTheHelmetPaysOnceAndPassesTheBody) {
    beginQuiet();
    // At the top of its bounce the duck's helmet is highest: drop a rock on it from above.
    const float top = game().bounceHeightAt(std::asin(1.f) / game().movespeed);
    const float before = Levels::defenceXP;
    const Ref<Object> rock = fireAt({0, top + 6}, {0, top});
    ASSERT_TRUE(rock);
    wait(2);
    EXPECT_EQ(Levels::defenceXP - before, 25);
    EXPECT_FALSE(ended());
}

TEST_F(MountainDefenceTest, ARockThatReachesTheBodyEndsTheRun) {
    beginQuiet();
    fireAt({-6, 1.9f}, {0, 1.9f});
    EXPECT_TRUE(waitUntil(ended, 3));
}

TEST_F(MountainDefenceTest, ABedWhosePointStaysPutStopsStretchingAtItsBound) {
    beginQuiet();
    auto& bed = *scene().find<Trampoline>();
    bed.bouncePoint = scene().add("stuck", {0, 10});
    wait(0.2f);
    EXPECT_EQ(bed.object().localScale().y, Trampoline::kGreatestScale);
}

TEST_F(MountainDefenceTest, BothWaysHeldPushLeftThenRightAndTheSpinKeepsWithinItsLimit) {
    beginQuiet();
    Rigidbody& duck = game().player->get<Rigidbody>();
    player.hold(Key::left);
    wait(1);
    EXPECT_FLOAT_EQ(duck.angularVelocity, 250);
    // At the limit the left push is cut off, and the right push that follows it is taken whole.
    player.hold(Key::right);
    step();
    EXPECT_NEAR(duck.angularVelocity, 250 - 1000 * Time::kFixedDeltaTime, 1e-3f);
    player.letGoOfEverything();
}

TEST_F(MountainDefenceTest, TheBedsFirstPointFollowsTheDuckDownButNeverRisesAboveItsRest) {
    beginQuiet();
    constexpr float kRest = -0.1274984f;
    for (const float phase : {0.25f, 0.75f}) {
        // A quarter of a bounce after its start the duck is at the top, three quarters after it at the bottom.
        game().timecount = phase * 2 * std::numbers::pi_v<float> / game().movespeed - Time::kFixedDeltaTime;
        step();
        const float y = game().bounceHeightAt(game().timecount);
        EXPECT_FLOAT_EQ(game().poly->points().front().y, std::min(y, kRest)) << phase;
    }
}

TEST_F(MountainDefenceTest, TheShotsComeFasterDownToTheirLeast) {
    begin(0.5f);
    game().player->child("body").get<Collider>().setEnabled(false);
    EXPECT_FLOAT_EQ(game().shootfrq, 2.5f);
    wait(3.1f);
    EXPECT_FLOAT_EQ(game().shootfrq, 2.4f);
    game().shootfrq = 0.55f;
    wait(5);
    EXPECT_FLOAT_EQ(game().shootfrq, game().shootfrqmin);
}

}  // namespace
}  // namespace mire
