/*
 * Tests the spear by throwing chosen melons and bombs at its tip in a run whose own launches have
 * been stopped. Flyers are taken from the level's static pools, set up with the joust controller
 * and left to the game, which pierces them, ends the run or puts them back. The outcome is read
 * from the count on the spear, the coins and the XP gained.
 */
#include "minigames/farm_forest/forest_special/forest_special.h"

#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class ForestSpecialTest : public MiniGameTest {
protected:
    ForestSpecialTest() : MiniGameTest("ForestSpecial") {}

    static FSp_JoustController& joust() { return *scene().find<FSp_JoustController>(); }

    /// Begins a run in which nothing flies but what the test throws.
    void beginAlone(float progress = 0) {
        begin(progress);
        FSp_LevelController::level_is_running = false;
        // The sweep must follow this wait, so that whatever is still launched after the level is
        // stopped goes back to its pool too.
        wait(1.1f);
        for (const Ref<FSp_Projectile>& flyer : scene().findAll<FSp_Projectile>()) flyer->Repool();
    }

    /// Puts a melon or a bomb just before the spear's tip.
    static Ref<FSp_Projectile> throwAtTip(FSp_ProjectileType type) {
        auto& pool =
            type == FSp_ProjectileType::MELON ? FSp_LevelController::melon_pool : FSp_LevelController::bomb_pool;
        auto& flyer = pool.Take().get<FSp_Projectile>();
        flyer.Init(type, joust());
        // The tip is read at the moment of the throw, so a test that aims the spear must let it
        // settle first.
        flyer.object().setPosition(joust().GetTipPos() + Vec3{0.3f, 0, 0});
        return flyer;
    }
};

TEST_F(ForestSpecialTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 3}); }

TEST_F(ForestSpecialTest, TheHeldPointerAimsTheSpearAndLettingGoLeavesIt) {
    beginAlone();
    // The heights map in a straight line to -10 + 110 × height degrees: 0.25 gives -10 + 27.5 =
    // 17.5. That case comes last so that the pointer moved to 0.5 after the release, which would
    // mean 45, can be told from an angle left alone.
    const struct { float viewHeight, degrees; } cases[] = {{0.5f, 45}, {0, -10}, {1, 100}, {0.25f, 17.5f}};
    for (const auto& [height, degrees] : cases) {
        player.press(Player::inView(0.5f, height));
        wait(0.1f);
        EXPECT_NEAR(joust().joust_angle * kRadToDeg, degrees, 0.5f) << height;
    }
    player.release();
    player.moveTo(Player::inView(0.5f, 0.5f));
    wait(0.1f);
    EXPECT_NEAR(joust().joust_angle * kRadToDeg, 17.5f, 0.5f);
}

TEST_F(ForestSpecialTest, AFullSpearPaysACoinAndThirteenMoreXP) {
    beginAlone(0.5f);
    for (int melon = 0; melon < 3; ++melon) {
        throwAtTip(FSp_ProjectileType::MELON);
        wait(0.1f);
    }
    wait(0.1f);
    EXPECT_EQ(joust().num_pierced_proj, 0);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
    // Three melons at 6.5 each and 13 for the full spear make 32.5.
    EXPECT_FLOAT_EQ(gainedXP(), 3 * 6.5f + 13);
}

TEST_F(ForestSpecialTest, AMelonThatComesAsTheSpearFillsFliesOnUntilItIsCleared) {
    beginAlone();
    for (int melon = 0; melon < 2; ++melon) {
        throwAtTip(FSp_ProjectileType::MELON);
        wait(0.1f);
    }
    const Ref<FSp_Projectile> third = throwAtTip(FSp_ProjectileType::MELON);
    // No step runs between these two throws, so both melons are at the tip together when there is
    // room for one.
    const Ref<FSp_Projectile> fourth = throwAtTip(FSp_ProjectileType::MELON);
    wait(1.f / 60);
    EXPECT_TRUE(third->has_been_pierced);
    EXPECT_FALSE(fourth->has_been_pierced);
    EXPECT_EQ(joust().num_pierced_proj, 3);

    wait(0.2f);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
    EXPECT_EQ(joust().num_pierced_proj, 1) << "The cleared spear takes it";
    EXPECT_FLOAT_EQ(gainedXP(), 4 * 6.5f + 13);
}

TEST_F(ForestSpecialTest, ABombAtTheTipEndsTheRunAndWhatMissesGoesBackToItsPool) {
    beginAlone();
    // By the same line, 0.9 aims at 89 degrees. The spear stands almost upright, away from the
    // melon sent along at y = -2.
    player.press(Player::inView(0.5f, 0.9f));
    wait(0.1f);
    Object& miss = FSp_LevelController::melon_pool.Take();
    miss.get<FSp_Projectile>().Init(FSp_ProjectileType::MELON, joust());
    miss.setPosition({0, -2, 0});
    EXPECT_TRUE(waitUntil([&] { return !miss.activeSelf(); }, 5));

    throwAtTip(FSp_ProjectileType::BOMB);
    wait(0.1f);
    EXPECT_TRUE(Time::paused());
    EXPECT_FALSE(FSp_LevelController::level_is_running);
    EXPECT_TRUE(waitUntil(ended, 1));
}

}  // namespace
}  // namespace mire
