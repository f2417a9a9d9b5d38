// The shop, the salon and the prize wheel, played by pointer.
#include <gmock/gmock.h>

#include "core/inventory.h"
#include "core/levels.h"
#include "core/player_info.h"
#include "engine/scene.h"
#include "overworld/buildings/wonder_wheel.h"
#include "support/game_test.h"

namespace mire {
namespace {

using Inventory::Types;

struct BuildingsTest : GameTest {
    static float allXP() {
        float sum = 0;
        for (const Levels::Skills skill : Levels::kSkills) sum += Levels::GetXP(skill);
        return sum;
    }
};

TEST_F(BuildingsTest, APurchaseChargesOnceAndTheItemIsOwned) {
    PlayerInfo::coins = 100;
    open("Shop");
    wait(1);
    click("mallet");
    wait(0.5f);
    click("buy");
    wait(0.2f);
    EXPECT_EQ(PlayerInfo::coins, 70);
    EXPECT_TRUE(Inventory::ContainsInventoryItem(1, Types::WEAPON));
    if (std::ranges::count(clickable(), "buy")) click("buy");
    wait(1);
    EXPECT_EQ(PlayerInfo::coins, 70) << "an owned item is never charged again";
}

TEST_F(BuildingsTest, TheSalonChargesAsItOpensTheDesigner) {
    PlayerInfo::coins = 100;
    open("Salon");
    wait(1);
    click("pay");
    EXPECT_TRUE(until("DuckDesigner"));
    EXPECT_EQ(PlayerInfo::coins, 90);
}

TEST_F(BuildingsTest, AFlickSpinsTheWheelAndItPays) {
    PlayerInfo::coins = 0;
    open("WonderWheel");
    wait(1);
    const float xp = allXP();
    const std::size_t owned = Inventory::inventory.size();
    player.press(Player::inView(0.62f, 0.75f));
    step();
    player.moveTo(Player::inView(0.66f, 0.6f));
    step();
    player.moveTo(Player::inView(0.66f, 0.35f));
    player.release();
    step();
    WonderWheel& wheel = *scene().find<WonderWheel>();
    EXPECT_TRUE(waitUntil([&] { return wheel.span; }, 60));
    wait(3);
    EXPECT_TRUE(PlayerInfo::coins > 0 || allXP() > xp || Inventory::inventory.size() > owned);
}

}  // namespace
}  // namespace mire
