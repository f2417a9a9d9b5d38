/*
 * Plays the mini-game in which a duck gains by coins and is blown up by bombs, while swipes flick
 * the pieces away. Most tests silence the timed drops with beginAlone, hang pieces at chosen
 * places and then set them moving by swipe or by velocity. A piece that pays or falls out of the
 * bottom is sent back to the top and not destroyed, which is why the tests can go on using the
 * same body.
 */
#include "minigames/mountain_desert_swamp/desert_health/desert_health.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class DesertHealthTest : public MiniGameTest {
protected:
    DesertHealthTest() : MiniGameTest("DesertHealth") {}

    static DHduck& duck() { return *scene().find<DHduck>(); }
    static int pieces() { return static_cast<int>(scene().findAll<DHObject>().size()); }

    /// Begins a run in which nothing is dropped.
    void beginAlone() {
        begin();
        // The drops are scheduled calls on the duck, so they can be cancelled only once begin has
        // set them going.
        duck().cancelInvokes();
    }

    /// A bomb or a coin that hangs still at that place until something moves it.
    static Rigidbody& hang(bool isCoin, Vec2 place) {
        Object& piece = instantiate(isCoin ? duck().coin : duck().bomb, place);
        // Set straight after the piece is made, before a frame has passed, so that its own set-up
        // does not undo the place and the stillness given here.
        piece.get<DHObject>().dontInitialise = true;
        auto& body = piece.get<Rigidbody>();
        body.gravityScale = 0;
        return body;
    }
};

TEST_F(DesertHealthTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 150, .coins = 3}); }

// The first bomb comes after 5 seconds, which leaves it 15 of the 20 to fall and hit.
TEST_F(DesertHealthTest, NobodyPlayingIsBlownUpByTheFirstBomb) { expectEndsUnplayed(20); }

TEST_F(DesertHealthTest, ABombThenACoinComeEveryFiveSecondsLessTheProgress) {
    // The interval is 5 less the progress, but it only shows from the second piece on; the first
    // comes at 5 seconds in both cases. At progress 0.9 the second has to arrive between 8.9 and
    // 9.1 seconds, at 0 between 9.8 and 10.
    for (const auto& [progress, interval] : {std::pair{0.f, 5.f}, {0.9f, 4.1f}}) {
        SCOPED_TRACE(progress);
        begin(progress);
        wait(4.9f);
        EXPECT_EQ(pieces(), 0);
        wait(0.2f);
        ASSERT_EQ(pieces(), 1);
        EXPECT_EQ(scene().find<DHObject>()->object().tag, "Bomb");
        wait(interval - 0.3f);
        EXPECT_EQ(pieces(), 1);
        wait(0.2f);
        EXPECT_EQ(pieces(), 2);
    }
}

TEST_F(DesertHealthTest, ASwipeOfMoreThanAUnitFlicksWhatIsInTheZoneItsWay) {
    beginAlone();
    Rigidbody& near = hang(false, {-0.7f, 0.5f});
    Rigidbody& nearCoin = hang(true, {0.8f, -1});
    // At x = -1.3 this one hangs outside the zone, while -0.7 and 0.8 are inside it.
    Rigidbody& far = hang(false, {-1.3f, 0.5f});
    wait(0.1f);

    player.press(Player::over({3, 2}));
    step(2);
    // Only 0.9 from the press, so nothing may move yet. The next move adds just 0.3, but the
    // distance counts from the press: 1.2 is more than a unit, and the flick comes without waiting
    // for the release.
    player.moveTo(Player::over({2.1f, 2}));
    step(2);
    EXPECT_EQ(near.velocity, Vec2{});

    player.moveTo(Player::over({1.8f, 2}));
    step();
    // Their flicks were (-10, -y); a step of drag has since passed.
    EXPECT_NEAR(near.velocity.x, -10, 0.5f);
    // The upward speed is the height with its sign turned: the bomb at 0.5 sinks and the coin at
    // -1 rises, both towards the middle.
    EXPECT_NEAR(near.velocity.y, -0.5f, 0.05f);
    EXPECT_NEAR(nearCoin.velocity.x, -10, 0.5f);
    EXPECT_NEAR(nearCoin.velocity.y, 1, 0.05f);
    EXPECT_EQ(far.velocity, Vec2{});
    player.release();
}

TEST_F(DesertHealthTest, ACoinPaysAndComesBackAsDoesWhatFallsOutOfTheBottom) {
    beginAlone();
    Rigidbody& coin = hang(true, {0, 0.6f});
    coin.velocity = {0, -3};
    EXPECT_TRUE(waitUntil([] { return CoinGUI::inScene().coins == 1; }, 0.5f));
    EXPECT_NEAR(coin.position().y, DHduck::kDropY, 0.2f);
    EXPECT_FALSE(Time::paused());

    Rigidbody& bomb = hang(false, {5, -5.3f});
    bomb.velocity = {2, -3};
    EXPECT_TRUE(waitUntil([&] { return bomb.position().y > 0; }, 0.5f));
    EXPECT_NEAR(bomb.position().y, DHduck::kDropY, 0.2f);
    // It may come back on either side, hence the absolute value. Its old speed must be gone as
    // well.
    EXPECT_FLOAT_EQ(std::abs(bomb.position().x), DHduck::kDropX);
    EXPECT_EQ(bomb.velocity, Vec2{});

    // The bomb that has just been sent back is used again, which shows that it still ends the run.
    bomb.setPosition({0, 0.8f});
    bomb.velocity = {0, -3};
    EXPECT_TRUE(waitUntil(ended, 2));
}

TEST_F(DesertHealthTest, ABoosterHurriesWhatRollsThroughItAndSendsItLeft) {
    beginAlone();
    scene().add("booster", {6, 6}).with<BoxCollider>(Vec2{4, 4}, ColliderOptions{.trigger = true}).with<Booster>();
    Rigidbody& bomb = hang(false, {6, 6});
    // Has the same speed as the bomb but lies outside the booster, which covers 4 to 8 on both
    // axes, so it shows what drag alone does.
    Rigidbody& coin = hang(true, {-6, 6});
    bomb.velocity = coin.velocity = {1, -0.5f};
    wait(0.1f);
    // Out of the zone nothing changes but the air's drag.
    EXPECT_GT(coin.velocity.x, 0.9f);
    EXPECT_LT(bomb.velocity.x, -1.2f);
    EXPECT_LT(bomb.velocity.y, -0.6f);
}

}  // namespace
}  // namespace mire
