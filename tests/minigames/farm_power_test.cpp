#include "minigames/farm_forest/farm_power/farm_power.h"

#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/warn_icon.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class FarmPowerTest : public MiniGameTest {
protected:
    FarmPowerTest() : MiniGameTest("FarmPower") {}

    static farmPower& game() { return *scene().find<farmPower>(); }

    /// Begins a run in which the trainer throws nothing.
    void beginAlone() {
        begin();
        scene().find<WarnIcon>()->object().destroy();
        game().timecount = INFINITY;
    }

    /// Sends a throw straight at the duck from that direction.
    static Ref<Object> sendIn(farmPower::Kind kind, float fromDegrees) {
        const Vec2 from = Vec2::fromAngle(fromDegrees);
        Object& thrown = instantiate(game().shoot[kind], game().bar->position() + from * 3);
        thrown.name = kind == farmPower::ball ? kLaunchedHazard : kLaunchedCoin;
        thrown.get<Rigidbody>().velocity = from * -10;
        return thrown;
    }
};

TEST_F(FarmPowerTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 140, .coins = 3}); }

TEST_F(FarmPowerTest, TheButtonLiftsTheBarbellAndItsWeightDropsIt) {
    beginAlone();
    player.press(Player::over(scene().findNamed("lift")->position().xy()));
    wait(2);
    EXPECT_EQ(game().barang, 90);
    player.release();
    wait(2);
    EXPECT_EQ(game().barang, -90);
    EXPECT_EQ(game().barweight, 0);
}

TEST_F(FarmPowerTest, TheBarbellPaysOnceForABallAndKeepsACoinOut) {
    beginAlone();
    wait(2);
    for (const farmPower::Kind kind : {farmPower::ball, farmPower::coin}) {
        const Ref<Object> thrown = sendIn(kind, 0);
        wait(1.5f);
        EXPECT_FALSE(thrown);
    }
    EXPECT_EQ(gainedXP(), 35);
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
    EXPECT_FALSE(Time::paused());
}

TEST_F(FarmPowerTest, WhatGetsPastPaysACoinOrEndsTheRun) {
    beginAlone();
    wait(2);
    sendIn(farmPower::coin, 90);
    wait(0.5f);
    EXPECT_EQ(CoinGUI::inScene().coins, 1);

    sendIn(farmPower::ball, 90);
    wait(0.5f);
    EXPECT_TRUE(Time::paused());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(waitUntil(ended, 1));
}

TEST_F(FarmPowerTest, TheFirstWarningWaitsForPlayAndThenLaunches) {
    openCard();
    wait(2);
    const Ref<WarnIcon> icon = scene().find<WarnIcon>();
    pressKey(Key::space);
    wait(0.9f);
    EXPECT_TRUE(icon);
    wait(0.2f);
    EXPECT_FALSE(icon);
    EXPECT_TRUE(scene().findNamed(game().r == farmPower::ball ? kLaunchedHazard : kLaunchedCoin));
}

}  // namespace
}  // namespace mire
