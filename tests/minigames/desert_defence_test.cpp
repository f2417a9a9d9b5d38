/*
 * Plays the mini-game in which a pocket is pulled back to fire stones at falling bombs and coins.
 * beginAlone stops the game's own drops, so that what falls comes from drop, and pull sends a
 * press, a drag and a release through the simulated player. Results are read from the stones in
 * flight, the XP and coins gained, and the static hp and damagecount of the towers.
 */
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class DesertDefenceTest : public MiniGameTest {
protected:
    DesertDefenceTest() : MiniGameTest("DesertDefence") {}

    static DesertDefence& game() { return *scene().find<DesertDefence>(); }

    /// Begins a run in which nothing drops by itself.
    void beginAlone() {
        begin();
        // Infinity stays infinite however much time is taken off it, so the next drop never comes
        // due. It must follow begin, which brings up the scene that game() searches.
        game().bombCreateCounter = INFINITY;
    }
    static Object& drop(bool coin, Vec2 at) {
        Object& made = instantiate(coin ? game().coin : game().bomb, {at, 0});
        made.name = coin ? "ccoin" : "cbomb";
        return made;
    }
    static std::vector<Ref<Rigidbody>> stones() {
        std::vector<Ref<Rigidbody>> found = scene().findAll<Rigidbody>();
        // Other things in the scene may have bodies too, so only those with a DDbullet count as
        // stones.
        std::erase_if(found,
                      [](const Ref<Rigidbody>& body) { return !body->object().find<DesertDefence::DDbullet>(); });
        return found;
    }
    /// Presses the pocket, drags it to `to` and lets go there.
    void pull(Vec2 to) {
        player.press(Player::over(DesertDefence::kRest.xy()));
        // The steps between the events let the game see press, drag and release in separate
        // frames.
        step(2);
        player.moveTo(Player::over(to));
        step(2);
        player.release();
        step(2);
    }
};

TEST_F(DesertDefenceTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 300, .coins = 3}); }

TEST_F(DesertDefenceTest, APullFiresAStoneTheOtherWayAndNoPullFiresNothing) {
    beginAlone();
    const Vec2 rest = DesertDefence::kRest.xy();
    pull(rest);
    EXPECT_TRUE(stones().empty()) << "a release where the pull began has no direction";
    pull(rest + Vec2{0, 1});
    EXPECT_TRUE(stones().empty()) << "the pocket follows only below its rest";
    // An upward pull leaves the pocket with no distance to follow, a case where dividing by the
    // length would give a position that is not a number.
    EXPECT_TRUE(game().pocket->position().isFinite());
    // This points only about 3 degrees below the horizontal.
    pull(rest + Vec2{2, -0.1f});
    EXPECT_TRUE(stones().empty()) << "a pull that is not downward enough";

    // Down and to the left by equal amounts, so the stone flies up and to the right at 45 degrees,
    // with about 14 of its speed of 20 along each axis.
    pull(rest + Vec2{-1, -1});
    ASSERT_EQ(stones().size(), 1u);
    const Vec2 velocity = stones().front()->velocity;
    EXPECT_TRUE(velocity.isFinite());
    EXPECT_NEAR(velocity.angle(), 45, 3);
    EXPECT_NEAR(velocity.length(), 20, 1);
}

TEST_F(DesertDefenceTest, TheStickAimsWhereTheStoneFliesAndAButtonLetsGo) {
    beginAlone();
    // Unlike a drag, the stick points the way the stone goes, so up and right gives two positive
    // speeds.
    player.tiltStick({0.7f, 0.7f});
    step(3);
    EXPECT_TRUE(stones().empty());
    player.tap(PadButton::a);
    step(2);
    ASSERT_EQ(stones().size(), 1u);
    EXPECT_GT(stones().front()->velocity.x, 5);
    EXPECT_GT(stones().front()->velocity.y, 5);

    player.tiltStick({});
    step(3);
    // The one stone is still that of the button press.
    EXPECT_EQ(stones().size(), 1u) << "letting go of the stick fires nothing";
    EXPECT_FALSE(game().down);
}

TEST_F(DesertDefenceTest, AStonePaysForBombsAndCoinsAndALandedCoinPaysToo) {
    beginAlone();
    const Ref<Object> bomb = drop(false, {-0.03f, 1});
    // A pull straight down fires straight up into the piece.
    pull(DesertDefence::kRest.xy() - Vec2{0, 1});
    wait(0.3f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(gainedXP(), 15);

    const Ref<Object> coin = drop(true, {-0.03f, 1});
    pull(DesertDefence::kRest.xy() - Vec2{0, 1});
    wait(0.3f);
    EXPECT_FALSE(coin);
    // Each hit pays 15, so the bomb and the coin make 30. The coin that lands further down adds to
    // the coins but leaves the XP at 30.
    EXPECT_EQ(gainedXP(), 30);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    drop(true, {3, -3.2f});
    wait(1);
    EXPECT_EQ(CoinGUI::inScene().coins, 2);
    EXPECT_EQ(gainedXP(), 30);
    EXPECT_FALSE(Time::paused());
}

TEST_F(DesertDefenceTest, TheTowersShakeLongerFromTheirTenthBombAndTheGroundEndsTheRun) {
    beginAlone();
    const Vec2 top = scene().findNamed("walltopl")->position().xy();
    for (int hit = 1; hit <= 10; ++hit) {
        SCOPED_TRACE(hit);
        const Ref<Object> bomb = drop(false, top + Vec2{0, 0.8f});
        ASSERT_TRUE(waitUntil([&] { return !bomb; }, 1));
        EXPECT_FLOAT_EQ(DesertDefence::hp[0], 10.f - hit);
        // Hits one to nine set 0.25 and the tenth sets 2. That tenth hit also brings hp[0] from 10
        // to 0, yet the run goes on until a bomb reaches the ground.
        EXPECT_NEAR(DesertDefence::damagecount[0], hit < 10 ? 0.25f : 2, 0.05f);
        wait(0.3f);
    }
    EXPECT_EQ(DesertDefence::hp[1], 10);
    EXPECT_FALSE(ended());

    drop(false, {2, -3.2f});
    EXPECT_TRUE(waitUntil(ended, 2));
}

}  // namespace
}  // namespace mire
