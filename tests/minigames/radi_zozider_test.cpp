/*
 * Checks the shield game: how the aim turns shield, drawing and duck, what a throw does when it is
 * met or gets past, and where and how often throws come. Tests that need a calm scene call
 * beginAlone(), then aimAt() to place the shield and sendIn() to throw one thing along a known
 * line. The aim has to come first, because a throw reaches the middle in well under a second.
 */
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"

#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "look/animation_control.h"
#include "look/duck.h"
#include "mini_game_test.h"
#include "minigames/common/warn_icon.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class RadiZoziderTest : public MiniGameTest {
protected:
    RadiZoziderTest() : MiniGameTest("RadiZozider") {}

    static shieldScript& game() { return *scene().find<shieldScript>(); }

    /// Begins a run in which nothing is thrown but what the test sends.
    void beginAlone() {
        begin();
        wait(0.1f);
        game().timecount = INFINITY;
        // Stopping the count does not take away warnings that are already out after the first 0.1
        // seconds.
        for (const Ref<WarnIcon>& icon : scene().findAll<WarnIcon>()) icon->object().destroy();
    }

    /// Sends a throw straight at the duck from that direction.
    static Ref<Object> sendIn(shieldScript::Kind kind, float fromDegrees) {
        const Vec2 from = Vec2::fromAngle(fromDegrees);
        // Starts 5 units from the origin and flies back through it at 8 units a second, so it
        // arrives after about 0.63 seconds. From 180 degrees it starts at x = -5 and moves right.
        Object& thrown = instantiate(game().shoot[kind], {from * 5, 0});
        thrown.name = kind == shieldScript::ball ? kLaunchedHazard : kLaunchedCoin;
        thrown.get<Rigidbody>().velocity = from * -8;
        return thrown;
    }

    /// Points the shield that way.
    void aimAt(float degrees) {
        player.moveTo(Player::over(game().shield->position().xy() + Vec2::fromAngle(degrees) * 3));
        // Gives the shield time to turn; it follows the pointer in the game's own frames.
        wait(0.1f);
    }
};

TEST_F(RadiZoziderTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 120, .coins = 3}); }

TEST_F(RadiZoziderTest, NobodyPlayingEndsTheRun) { expectEndsUnplayed(60); }

TEST_F(RadiZoziderTest, TheShieldDrawingFollowsTheAimsSector) {
    // The borders 0, 75, 115, 235 and 305 belong to no sector and give no view, yet 360 still
    // counts as the last sector. At 90 the number stays 2 and only the flag changes.
    const struct {
        float degrees;
        std::optional<ShieldView> view;
    } cases[] = {
        {10, ShieldView{0, false}},  {30, ShieldView{0, false}},  {50, ShieldView{1, false}},
        {80, ShieldView{2, false}},  {90, ShieldView{2, true}},   {100, ShieldView{2, true}},
        {130, ShieldView{1, true}},  {150, ShieldView{0, true}},  {200, ShieldView{3, true}},
        {250, ShieldView{4, true}},  {270, ShieldView{4, true}},  {290, ShieldView{4, false}},
        {330, ShieldView{3, false}}, {360, ShieldView{3, false}}, {0, std::nullopt},
        {75, std::nullopt},          {115, std::nullopt},         {235, std::nullopt},
        {305, std::nullopt},
    };
    for (const auto& [degrees, view] : cases) EXPECT_EQ(ShieldView::at(degrees), view) << degrees;
}

TEST_F(RadiZoziderTest, TheShieldTurnsAfterThePointerAndBouncesWhatStrikesIt) {
    beginAlone();
    aimAt(40);
    EXPECT_NEAR(game().shield->localAngles().z, 40, 0.5f);
    EXPECT_EQ(game().shown, (ShieldView{1, false}));

    // Burr and coin take the same path, so the shield at 40 degrees has to turn both away: no
    // pause from the one, no pay from the other.
    const Ref<Object> burr = sendIn(shieldScript::ball, 40);
    const Ref<Object> coin = sendIn(shieldScript::coin, 40);
    wait(1.5f);
    EXPECT_FALSE(Time::paused());
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
    // The reference turns false once its object is destroyed, so this must hold before the burr is
    // read below.
    ASSERT_TRUE(burr);
    // The burr came in with -8 along this direction; a positive value means that it was turned
    // back.
    EXPECT_GT(dot(burr->get<Rigidbody>().velocity, Vec2::fromAngle(40)), 0) << "The burr flies away again";
    wait(3);
    EXPECT_FALSE(burr) << "What flew off is gone";
    EXPECT_FALSE(coin);
}

TEST_F(RadiZoziderTest, TheDuckTurnsToFaceTheShieldInTheOverworldsStances) {
    beginAlone();
    // One angle for each facing. Left and right share the side stance, so the state alone could
    // not tell them apart.
    const struct {
        float degrees;
        Facing facing;
        const char* state;
    } cases[] = {
        {10, Facing::right, Animations::mStandSide},
        {100, Facing::up, Animations::mStandBack},
        {170, Facing::left, Animations::mStandSide},
        {260, Facing::down, Animations::mStandFront},
    };
    for (const auto& [degrees, facing, state] : cases) {
        aimAt(degrees);
        EXPECT_EQ(game().ava->duckDirection, facing) << degrees;
        EXPECT_EQ(game().ava->object().get<AnimationControl>().currentState(), state) << degrees;
    }
}

TEST_F(RadiZoziderTest, ACoinThatGetsPastPaysAndABurrEndsTheRunAtOnce) {
    beginAlone();
    // The shield looks right while the coin comes from the left and the burr from above, so
    // neither is met.
    aimAt(0);
    sendIn(shieldScript::coin, 180);
    wait(1);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    sendIn(shieldScript::ball, 90);
    wait(1);
    EXPECT_TRUE(Time::paused());
    EXPECT_TRUE(ended());
}

TEST_F(RadiZoziderTest, ThrowsComeFromTheEdgesAtTheShieldAndNeverFasterThanTheShortestPause) {
    begin(0.99f);
    wait(0.9f);
    const Ref<WarnIcon> icon = scene().find<WarnIcon>();
    ASSERT_TRUE(icon);
    const Vec2 place = icon->object().position().xy();
    const Vec2 half = Camera::main().halfSize();
    EXPECT_TRUE(std::abs(place.x) > half.x - 1 || std::abs(place.y) > half.y - 1) << place.x << ", " << place.y;
    // Vectors along one line have a cross product of 0 whatever their lengths, so neither side
    // needs scaling.
    EXPECT_NEAR(cross(icon->v, place - game().shield->position().xy()), 0, 1e-3f) << "It flies at the shield";
    EXPECT_NEAR(game().startCreateRate, 1.5f, 0.05f);

    // Zero lies below the least pause, so the game has to lift it back to exactly that value.
    game().startCreateRate = 0;
    wait(0.1f);
    EXPECT_EQ(game().startCreateRate, game().createRateMin);
}

}  // namespace
}  // namespace mire
