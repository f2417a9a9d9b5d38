/*
 * Checks the ForestDefence scene, where a duck changes lanes, jumps and lies down to meet or dodge
 * what flies across. Flyers come from pools and are switched off when they are done, so tests look
 * at the active ones and do not count objects. beginAlone stops the waves and clears the air,
 * after which sendAcross or a direct call to the level provides what a test needs. The spread of
 * wave sizes and the places of paired snakes are checked on the level itself, without playing.
 */
#include "minigames/farm_forest/forest_defence/forest_defence.h"

#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class ForestDefenceTest : public MiniGameTest {
protected:
    ForestDefenceTest() : MiniGameTest("ForestDefence") {}

    static FD_LevelController& level() { return *scene().find<FD_LevelController>(); }
    static FD_PlayerMovementController& duck() { return *scene().find<FD_PlayerMovementController>(); }

    /// Begins a run in which nothing flies but what the test sends.
    void beginAlone() {
        begin();
        // New waves are stopped before the flyers are cleared; the other way round, one could
        // still start after the clearing.
        level().game_is_running = false;
        wait(0.1f);
        for (const Ref<FD_Projectile>& flyer : activeFlyers()) flyer->Reset();
    }

    static std::vector<Ref<FD_Projectile>> activeFlyers() {
        std::vector<Ref<FD_Projectile>> found = scene().findAll<FD_Projectile>();
        // Flyers resting in their pools may be found too, so those that are not active are dropped
        // from the list.
        std::erase_if(found, [](const Ref<FD_Projectile>& flyer) { return !flyer->object().activeInHierarchy(); });
        return found;
    }

    /// Sends one across at the duck's middle from the right.
    static Ref<FD_Projectile> sendAcross(GameObjectPool& pool) {
        Object& flyer = pool.Take();
        // The flyer starts at 4 on the right at the duck's own height and heads left, so it meets
        // a duck that stays where it is.
        flyer.setPosition({4, duck().object().position().y, 0});
        auto& projectile = flyer.get<FD_Projectile>();
        projectile.Init({-1, 0});
        return projectile;
    }
};

TEST_F(ForestDefenceTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 1}); }

TEST_F(ForestDefenceTest, NobodyPlayingEndsTheRun) { expectEndsUnplayed(60); }

TEST_F(ForestDefenceTest, HeldDirectionsChooseTheLaneAndRightWins) {
    beginAlone();
    const struct {
        std::vector<Key> held;
        float lane;
    } cases[] = {{{Key::right}, 1.5f}, {{Key::left}, -1.5f}, {{Key::left, Key::right}, 1.5f}, {{}, 0}};
    // Lanes lie 1.5 apart. Both keys together give the right lane, and with none held the duck
    // must come back to the middle. The keys are let go after each case so that the next starts
    // clean.
    for (const auto& [held, lane] : cases) {
        for (const Key key : held) player.hold(key);
        wait(1);
        EXPECT_NEAR(duck().object().position().x, lane, 0.01f);
        for (const Key key : held) player.release(key);
    }
    // A tenth of the way across the view lies in the leftmost band, so a press there picks the
    // same lane as the left key.
    player.press(Player::inView(0.1f, 0.5f));
    wait(1);
    EXPECT_NEAR(duck().x_pos, -1.5f, 0.01f) << "The leftmost band";
    player.release();
}

TEST_F(ForestDefenceTest, OneJumpUntilTheLogAndADiveLiesDownOnlyOnIt) {
    beginAlone();
    Rigidbody& body = duck().object().get<Rigidbody>();
    player.tap(Key::up);
    wait(0.15f);
    EXPECT_TRUE(duck().is_jumping);
    const float rising = body.velocity.y;
    player.tap(Key::up);
    // Down stays held from here until after the landing, so the same press is checked twice:
    // without effect in the air, and lying down once on the log.
    player.hold(Key::down);
    wait(0.1f);
    EXPECT_LT(body.velocity.y, rising) << "No second jump in the air";
    EXPECT_NEAR(duck().object().localAngles().z, 0, 1) << "It does not lie down in the air";

    wait(1);
    EXPECT_FALSE(duck().is_jumping);
    EXPECT_NEAR(duck().object().localAngles().z, 90, 1);
    EXPECT_LT(duck().art->localScale().y, 0) << "Lying, it is drawn flipped";
    player.release(Key::down);
    wait(0.5f);
    // The difference is taken around the circle, as an upright duck may read just under 360
    // degrees as well as just over 0.
    EXPECT_NEAR(deltaAngle(0, duck().object().localAngles().z), 0, 1);
}

TEST_F(ForestDefenceTest, ACoinPaysAndGoesBackToItsPoolAndASnakeEndsTheRun) {
    beginAlone();
    const Ref<FD_Projectile> coin = sendAcross(level().coin_pool);
    wait(1.5f);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
    // The coin object still exists but is switched off, which is how it rests in its pool.
    EXPECT_FALSE(coin->object().activeSelf());

    sendAcross(level().snake_pool);
    EXPECT_TRUE(waitUntil(ended, 1.5f));
}

TEST_F(ForestDefenceTest, WavesGrowAndPairsLieAboutTheMiddleLines) {
    beginAlone();
    const auto shares = [](float gameTime) {
        std::array<float, 4> counts{};
        constexpr int kDraws = 20000;
        // Wave sizes run from 1 to 4 and are counted at index size - 1; at() throws if a size
        // falls outside. With 20000 draws a share strays by about 0.0035, so the tolerance of
        // 0.015 leaves ample room.
        for (int draw = 0; draw < kDraws; ++draw) counts.at(level().GenerateSnakeNum(gameTime) - 1) += 1.f / kDraws;
        return counts;
    };
    // Twice the time to full difficulty is used to show that the shares stay put after it and do
    // not keep shifting.
    const std::array<float, 4> first = shares(0), last = shares(level().seconds_to_max_difficulty * 2);
    constexpr std::array kFirst{0.4f, 0.3f, 0.2f, 0.1f}, kLast{0.2f, 0.4f, 0.3f, 0.1f};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_NEAR(first[n], kFirst[n], 0.015f) << n + 1;
        EXPECT_NEAR(last[n], kLast[n], 0.015f) << n + 1;
    }

    level().MakeFourSnakes();
    std::vector<float> heights, lanes;
    // A snake flying level is told by its height, one flying up or down by its lane, so each is
    // filed under the coordinate that stays the same on its way.
    for (const Ref<FD_Projectile>& snake : activeFlyers()) {
        const Vec2 at = snake->object().position().xy();
        (snake->direction.y == 0 ? heights : lanes).push_back(snake->direction.y == 0 ? at.y : at.x);
    }
    const float c = level().dual_snake_clearance;
    // The order in which the scene lists the snakes is not relied on; sorting puts the lower value
    // of each pair first.
    std::ranges::sort(heights);
    std::ranges::sort(lanes);
    ASSERT_EQ(heights.size(), 2u);
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_FLOAT_EQ(heights[0], -0.25f - c);
    EXPECT_FLOAT_EQ(heights[1], c - 0.25f);
    EXPECT_FLOAT_EQ(lanes[1] - lanes[0], 2 * c);
    // The middle of the pair is lanes[0] + c and must be a multiple of 1.5: for -1.5, rounding
    // gives -1 and both sides come to 1.5.
    EXPECT_NEAR(std::abs(lanes[0] + c), 1.5f * std::abs(std::round((lanes[0] + c) / 1.5f)), 1e-4f) << "About a lane";
}

}  // namespace
}  // namespace mire
