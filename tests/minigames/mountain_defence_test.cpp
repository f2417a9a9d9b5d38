#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"

#include <cmath>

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
