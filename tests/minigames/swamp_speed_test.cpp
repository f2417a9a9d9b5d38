/*
 * Checks the pad game: bombs that dip the pad of their colour, the draw of colours, the duck's
 * movement and keys, and coins. beginAlone() puts off the drops for good, so that a test can make
 * its own bomb or coin from the game's templates. Such a copy works only once the bomb component
 * is attached, for coins too.
 */
#include "minigames/mountain_desert_swamp/swamp_speed/swamp_speed.h"

#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class SwampSpeedTest : public MiniGameTest {
protected:
    SwampSpeedTest() : MiniGameTest("SwampSpeed") {}

    static SwampSpeed& game() { return *scene().find<SwampSpeed>(); }
    static SwampSpeed::patmove& pad(const char* name) { return scene().findNamed(name)->get<SwampSpeed::patmove>(); }

    /// Begins a run in which nothing drops.
    void beginAlone() {
        begin();
        game()._bombdelay = INFINITY;
    }
};

TEST_F(SwampSpeedTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 300, .coins = 3}); }

TEST_F(SwampSpeedTest, NobodyPlayingSinksWithinAMinute) { expectEndsUnplayed(60); }

TEST_F(SwampSpeedTest, ABombDipsThePadOfItsColourHalfASecondBeforeItsEnd) {
    beginAlone();
    Object& bomb = instantiate(game().masterbomb, {4, 0});
    // The name is the colour, and it picks the pad whose name is the same with a leading
    // underscore.
    bomb.name = "FF0000";
    // The dip is due at 2.4 - 0.5 = 1.9 seconds, between the checks at 1.85 and 1.95. By 2.75 the
    // pad is back at rest.
    bomb.attach<SwampSpeed::bomb>().countdown = 2.4f;
    wait(1.85f);
    EXPECT_TRUE(bomb.activeSelf());
    EXPECT_FALSE(pad("_FF0000").dipping());
    wait(0.1f);
    EXPECT_TRUE(pad("_FF0000").dipping());
    EXPECT_FALSE(pad("_00FFFF").dipping());
    wait(0.8f);
    EXPECT_FALSE(pad("_FF0000").dipping());
    EXPECT_FLOAT_EQ(pad("_FF0000").object().position().y, SwampSpeed::patmove::kRestY);
}

TEST_F(SwampSpeedTest, ColoursNeverRepeatUnlessOneHasWaitedTooLong) {
    beginAlone();
    int repeats = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const int last = game().lastColour;
        // A copy of the waiting counts, since the draw changes them.
        const auto waited = game().starvation;
        const int colour = game().GetColour();
        if (colour != last) continue;
        ++repeats;
        EXPECT_GT(waited[static_cast<std::size_t>(colour)], 5);
        EXPECT_EQ(game().starvation[static_cast<std::size_t>(colour)], 0);
    }
    game().lastColour = 1;
    // Colours 1 and 2 have both waited more than 5 draws. The lower index wins, not the longer
    // wait, even though 1 was also the last colour. Its count goes to 0 and the others rise by
    // one.
    game().starvation = {0, 6, 7, 0};
    EXPECT_EQ(game().GetColour(), 1);
    EXPECT_EQ(game().starvation, (std::array{1, 0, 8, 1}));
}

TEST_F(SwampSpeedTest, TheDuckIsHeldWithinReachAndRightWinsOverLeft) {
    beginAlone();
    Rigidbody& duck = *game().player;
    player.hold(Key::left);
    player.hold(Key::right);
    wait(0.3f);
    EXPECT_GT(duck.velocity.x, 0);

    duck.setPosition({5, duck.position().y});
    // The frame that pulls the duck back to the limit also stops it. The speed returns one frame
    // later, as the keys are still held.
    step();
    EXPECT_FLOAT_EQ(duck.position().x, SwampSpeed::kReach);
    EXPECT_EQ(game()._speed, 0);
    step();
    EXPECT_EQ(game()._speed, game().speed);
    player.letGoOfEverything();
}

TEST_F(SwampSpeedTest, TheArrowKeysAreKeptAsHeldFromTheKeyboardAndFromButtons) {
    beginAlone();
    player.hold(Key::left);
    step();
    EXPECT_TRUE(game().held(Key::left));
    player.release(Key::left);
    step();
    EXPECT_FALSE(game().held(Key::left));
    // Button number 2 stands for the right arrow.
    game().Down(2);
    step();
    EXPECT_TRUE(game().held(Key::right));
    EXPECT_EQ(game()._speed, 0) << "the duck runs by the live inputs only";
    game().Up(2);
    // Letting a button go counts at once, with no frame in between.
    EXPECT_FALSE(game().held(Key::right));
}

TEST_F(SwampSpeedTest, ACoinThatTouchesTheDuckIsPaidAndGone) {
    beginAlone();
    const Vec2 head = game().player->position() + Vec2{0, 2};
    const Ref<Object> coin = instantiate(game().coin, head);
    coin->attach<SwampSpeed::bomb>();
    EXPECT_TRUE(waitUntil([&] { return !coin; }, 2));
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
}

}  // namespace
}  // namespace mire
