/*
 * Checks the ForestHealth scene, where a duck walks under falling coins and spiked balls and
 * catches them in a basket. With beginAlone the level's routines are stopped, and drop then lets
 * single objects fall onto the basket or the duck. A caught coin is switched off and kept for
 * reuse, while a spiked ball that strikes the duck is destroyed and ends the run, so tests tell
 * the two apart by activeSelf or by an empty Ref. The last test leaves the routines running,
 * because the drifting rows depend on them.
 */
#include "minigames/farm_forest/forest_health/forest_health.h"

#include "engine/physics/rigidbody.h"
#include "look/animation_control.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class ForestHealthTest : public MiniGameTest {
protected:
    ForestHealthTest() : MiniGameTest("ForestHealth") {}

    static FH_LevelController& level() { return *scene().find<FH_LevelController>(); }
    static Object& duck() { return *scene().findNamed("player"); }
    static Object& basket() { return *scene().findNamed("Basket"); }

    /// Begins a run in which nothing falls but what the test drops, and nothing drifts.
    void beginAlone() {
        begin();
        // The routines go first, so that none can let a new drop fall after the ones on the way
        // have been reset.
        level().stopAllRoutines();
        for (const Ref<FH_Projectile>& drop : scene().findAll<FH_Projectile>()) drop->Reset();
        step();
    }

    /// A drop of that kind, let go at rest just there.
    static Ref<Object> drop(FH_ProjectileType type, Vec2 at) {
        // The level's own calls make the drop, so it is set up like one in play; its position is
        // then overwritten with the wanted one.
        FH_Projectile& made = type == FH_ProjectileType::COIN ? level().CreateNewCoin() : level().CreateNewSpikes();
        made.object().setPosition({at, 0});
        return made.object();
    }
    static Vec2 aboveBasket() { return basket().position().xy() + Vec2{0, 0.8f}; }
};

TEST_F(ForestHealthTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 25, .xp = 180, .coins = 5}); }

TEST_F(ForestHealthTest, TheUnplayedRunEndsByItself) { expectEndsUnplayed(90); }

TEST_F(ForestHealthTest, EveryThirdDropFallsAboveTheDuck) {
    beginAlone();
    // An unusual spot, so that a drop at exactly this x is most unlikely to be chance.
    duck().setPosition({3.3f, duck().position().y, 0});
    level().targetTime = 2;
    for (int i = 1; i <= 6; ++i) {
        FH_Projectile& made = level().CreateNewCoin();
        level().DropObject(made);
        // The third and sixth drops must match the duck's x exactly. The others are left
        // unchecked, since they may fall anywhere, even above the duck.
        if (i % 3 == 0) {
            EXPECT_EQ(made.object().position().x, 3.3f) << "drop " << i;
        }
    }
}

TEST_F(ForestHealthTest, TheBasketPaysForACoinAndTakesThreeForASpikedBall) {
    beginAlone();
    CoinGUI::inScene().SetCoins(0);
    // Two coins are fewer than the three a spiked ball takes, so the loss below also checks that
    // the count stops at zero and does not fall to -1.
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> coin = drop(FH_ProjectileType::COIN, aboveBasket());
        wait(1);
        EXPECT_FALSE(coin->activeSelf()) << "A caught coin goes back to its queue";
    }
    EXPECT_EQ(CoinGUI::inScene().coins, 2);

    drop(FH_ProjectileType::SPIKES, aboveBasket());
    wait(0.4f);
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
    EXPECT_EQ(FH_LevelController::score, 0);
    EXPECT_TRUE(scene().findNamed("lost coins(Clone)"));
    EXPECT_FALSE(ended());
}

TEST_F(ForestHealthTest, ADropThatRisesIntoTheBasketIsNotCaught) {
    beginAlone();
    const Ref<Object> coin = drop(FH_ProjectileType::COIN, basket().position().xy() - Vec2{0, 0.5f});
    step();
    // At 6 a second the coin covers the half unit up to the basket in under 0.1 seconds, so it has
    // passed through well before the check. Being caught depends on the direction, not just on
    // touching.
    coin->get<Rigidbody>().velocity = {0, 6};
    wait(0.3f);
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
}

TEST_F(ForestHealthTest, ASpikedBallOnTheDuckEndsTheRunHalfASecondLater) {
    beginAlone();
    const Vec2 head = duck().position().xy() + Vec2{0, 2.2f};
    // The coin goes first from the same height, which shows that the later end comes from the
    // spikes and not from a blow to the head as such.
    drop(FH_ProjectileType::COIN, head);
    wait(1);
    EXPECT_FALSE(ended()) << "A coin only bounces off the duck";

    const Ref<Object> spikes = drop(FH_ProjectileType::SPIKES, head);
    EXPECT_TRUE(waitUntil([&spikes] { return !spikes; }, 1));
    EXPECT_TRUE(Time::paused());
    // The strike pauses the game and hides the basket at once; the end box must follow within 0.6
    // seconds.
    EXPECT_FALSE(ended());
    EXPECT_FALSE(scene().find<FH_Player>()->basket->activeSelf());
    EXPECT_TRUE(waitUntil(ended, 0.6f));
}

TEST_F(ForestHealthTest, WalkingStopsShortOfTheSidesAndBothKeysStandFacingLeft) {
    beginAlone();
    const auto& walker = *scene().find<FH_PlayerMovementController>();
    player.hold(Key::right);
    wait(3);
    // Three seconds are enough to reach the side, and the duck stops a margin short of the wall.
    EXPECT_FLOAT_EQ(duck().position().x, walker.wall_dist - walker.marginSize);

    // Right is still held, so from here both keys are down.
    player.hold(Key::left);
    wait(0.5f);
    // The place is read after half a second and compared with a later one, so a short turn or
    // slide at the start does not count.
    const float x = duck().position().x;
    wait(0.5f);
    EXPECT_EQ(duck().position().x, x);
    EXPECT_FALSE(walker.isFacingRight);
    EXPECT_EQ(walker.duck->currentState(), "stand_side");
}

TEST_F(ForestHealthTest, TheRowsKeepStillForTwentySecondsAndThenDriftApart) {
    begin();
    const auto& rows = level().obstacles;
    const float first = rows[0][5]->position().x, second = rows[1][5]->position().x;
    // Clears what is falling now, but the routines go on making new drops, so the duck can still
    // be struck later.
    for (const Ref<FH_Projectile>& drop : scene().findAll<FH_Projectile>()) drop->object().setActive(false);
    // 19.5 seconds stay just inside the still time, and the five that follow reach 24.5, when the
    // first row must have moved left and the second right.
    wait(19.5f);
    ASSERT_FALSE(ended());
    EXPECT_EQ(rows[0][5]->position().x, first);
    wait(5);
    // New drops fall by chance, so a strike may end the run early; the rows then tell nothing
    // about drifting, and the test is skipped instead of failing.
    if (ended()) GTEST_SKIP() << "A spiked ball struck the duck";
    EXPECT_LT(rows[0][5]->position().x, first);
    EXPECT_GT(rows[1][5]->position().x, second);
}

}  // namespace
}  // namespace mire
