/*
 * Checks how the two baskets are turned and how falling balls and coins are judged against them.
 * The baskets' colours, the pools and the spawn distance are static members of the game's classes,
 * which the tests read and use directly. A typical test empties the scene, drops an object over
 * one side, turns a wheel and waits for the landing to show in the XP, the coins or the end of the
 * run.
 */
#include "minigames/farm_forest/forest_speed/forest_speed.h"

#include "engine/draw/particles.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class ForestSpeedTest : public MiniGameTest {
protected:
    ForestSpeedTest() : MiniGameTest("ForestSpeed") {}

    static FS_LevelController& game() { return *scene().find<FS_LevelController>(); }
    static FS_PlayerInput& input() { return *scene().find<FS_PlayerInput>(); }

    /// Begins a run in which nothing falls but what the test drops.
    void beginAlone() {
        begin();
        // The routines are stopped before the sweep, so that they cannot drop anything after it.
        game().stopAllRoutines();
        for (const Ref<FS_Ball>& ball : scene().findAll<FS_Ball>()) ball->Reset();
        for (const Ref<FS_Coin>& coin : scene().findAll<FS_Coin>()) coin->Reset();
    }

    /// Drops a ball of that colour just above the basket on that side.
    static Ref<Object> dropBall(FS_Color colour, float side, float height = 1) {
        Object& ball = FS_LevelController::ball_pool.Take();
        // The side is -1 for the left basket and 1 for the right, and simply mirrors the spawn
        // distance.
        ball.setPosition({FS_LevelController::ball_spawn_x * side, FS_Basket::y_pos + height, -1});
        ball.get<FS_Ball>().Setup(colour);
        return ball;
    }
};

TEST_F(ForestSpeedTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 30, .xp = 600, .coins = 10}); }

TEST_F(ForestSpeedTest, EachTurnRecoloursItsBasketAtOnce) {
    beginAlone();
    EXPECT_EQ(FS_Basket::colour_left, FS_Color::BLUE);
    // Four left presses bring the colour round to its start. One right press takes the right
    // basket from blue to green, which is the same ring in the opposite direction.
    for (const FS_Color next : {FS_Color::RED, FS_Color::YELLOW, FS_Color::GREEN, FS_Color::BLUE}) {
        pressKey(Key::left);
        EXPECT_EQ(FS_Basket::colour_left, next);
    }
    EXPECT_EQ(FS_Basket::colour_right, FS_Color::BLUE);
    pressKey(Key::right);
    EXPECT_EQ(FS_Basket::colour_right, FS_Color::GREEN);
    EXPECT_EQ(FS_Basket::colour_left, FS_Color::BLUE);
}

TEST_F(ForestSpeedTest, UnderTheCardNoWheelTurns) {
    openCard();
    wait(0.5f);
    pressKey(Key::left);
    pressKey(Key::right);
    EXPECT_EQ(FS_Basket::colour_left, FS_Color::BLUE);
    EXPECT_EQ(FS_Basket::colour_right, FS_Color::BLUE);
}

TEST_F(ForestSpeedTest, ABallIsJudgedByTheColourTurnedToJustBeforeItLands) {
    beginAlone();
    wait(0.5f);
    // The left basket is still blue when the red ball is dropped just 0.35 above it. The key press
    // that follows makes it red before the ball arrives.
    const Ref<Object> ball = dropBall(FS_Color::RED, -1, 0.35f);
    pressKey(Key::left);
    ASSERT_TRUE(waitUntil([&] { return !ball->activeSelf(); }, 0.5f));
    const Ref<ParticleEmitter> burst = scene().find<ParticleEmitter>();
    ASSERT_TRUE(burst) << "A caught ball bursts in its basket's colour";
    EXPECT_EQ(burst->color, game().red);
    EXPECT_EQ(FS_Ball::GetColor(static_cast<FS_Color>(7)), Color{}) << "No colour is white";
    EXPECT_FALSE(ball->parent()) << "A ball back in the pool still hangs from its basket";
    EXPECT_EQ(gainedXP(), 17.5f);
    EXPECT_FALSE(ended());

    // The right basket has not been turned and is blue, so this red ball ends the run and adds no
    // XP.
    dropBall(FS_Color::RED, 1);
    wait(0.5f);
    EXPECT_TRUE(ended());
    EXPECT_EQ(gainedXP(), 17.5f);
}

TEST_F(ForestSpeedTest, ACoinPaysInEitherBasket) {
    beginAlone();
    for (const float side : {-1.f, 1.f}) {
        Object& coin = FS_LevelController::coin_pool.Take();
        coin.setPosition({FS_LevelController::ball_spawn_x * side, 0, -1});
        // The right basket thus shows a different colour for each coin while the left stays blue,
        // and both coins must pay.
        pressKey(Key::right);
        wait(1.5f);
    }
    EXPECT_EQ(CoinGUI::inScene().coins, 2);
    EXPECT_FALSE(ended());
}

}  // namespace
}  // namespace mire
