/*
 * Checks the arithmetic of a blow by calling Battle's functions directly, with no fight played.
 * Rolled hits are held to a range and fixed hits to worked results, and the last test keeps an
 * opponent's gear apart from the player's.
 */
#include "battle/battle_test.h"

namespace mire {
namespace {

using Inventory::Types;
using testing::AllOf;
using testing::Ge;
using testing::Le;

using DamageTest = BattleTest;

TEST_F(DamageTest, AHitSpreadsATenthEitherWayAboutItsProtectedValue) {
    const Battle::Armour mask = copyOfArmour(2, Types::HAT, 1);
    float lowest = 1000, highest = 0;
    for (int roll = 0; roll < 500; ++roll) {
        const Battle::Hit hit = Battle::GetHit(false, 500, *Items::getWeapon(kMallet), mask, nullptr, 2000);
        ASSERT_EQ(hit.total(), hit.normalDamage);
        lowest = std::min(lowest, hit.normalDamage);
        highest = std::max(highest, hit.normalDamage);
    }
    // The rolls centre on 5.9375: nine tenths of it is 5.344 and eleven tenths 6.531. The inner
    // limits, 5.4 and 6.47, demand that 500 rolls come close to both ends.
    EXPECT_THAT(lowest, AllOf(Ge(5.343f), Le(5.4f)));
    EXPECT_THAT(highest, AllOf(Ge(6.47f), Le(6.532f)));
}

TEST_F(DamageTest, EachChannelMeetsItsOwnProtection) {
    // The gardener's outfit: base 0.1, fire -0.1, earth 0.2. At level 3 the hat has 0.1 more of everything.
    Battle::Hit hit{100, 100, 100, 100, 100};
    // Changes the hit in place. Each channel loses the mean of the two protections: normal (0.2 +
    // 0.1) / 2 = 15%, while fire (0 - 0.1) / 2 = -5% adds damage.
    Battle::GetProtectedHit(hit, copyOfArmour(7, Types::HAT, 3), copyOfArmour(7, Types::COSTUME, 1), 0);
    EXPECT_NEAR(hit.normalDamage, 85, 0.01);
    EXPECT_NEAR(hit.fireDamage, 105, 0.01);
    EXPECT_NEAR(hit.earthDamage, 75, 0.01);
    EXPECT_NEAR(hit.waterDamage, 95, 0.01);
    EXPECT_NEAR(hit.electricityDamage, 95, 0.01);

    Battle::Hit againstLevel150{120};
    EXPECT_NEAR(Battle::GetProtectedHit(againstLevel150, nullptr, nullptr, 60000).normalDamage, 1, 0.001);
}

TEST(HitPointsTest, AMatchingHitSparesAPointButNeverHeals) {
    // 10.2 - 9.8 leaves 0.4, and the spared point makes it 1.4. From 0.9 or 1.2 that point would
    // leave more than before, so it is withheld; a remainder of 0.4 then counts as nothing, while
    // 0.6 stays.
    const struct {
        float hitPoints, damage, left;
    } cases[] = {{10.2f, 9.8f, 1.4f}, {10.2f, 10.6f, 0}, {0.9f, 0.5f, 0},
                 {1.2f, 0.6f, 0.6f},  {1.2f, 0.8f, 0},   {0, 0, 0}};
    for (const auto& [hitPoints, damage, left] : cases) {
        EXPECT_NEAR(Battle::hitPointsAfter(hitPoints, damage), left, 0.001) << hitPoints << " - " << damage;
    }
}

TEST_F(DamageTest, AnOpponentsGearLeavesThePlayersLevelsAlone) {
    // The player owns the same hat and weapon at higher levels, so gear shared between the sides
    // would show as a wrong level.
    Inventory::grant(2, Types::HAT, 4);
    Inventory::grant(kMallet, Types::WEAPON, 3);
    Battle::setOpponent(RunStarter::GetBattle({.look = {.costumeId = 99, .hatId = 2}, .weaponId = kMallet}));
    Battle::GetPlayerHit(false);
    EXPECT_EQ(Battle::enemyHat->level, 1);
    EXPECT_EQ(Battle::enemyWeapon->level, 1);
    EXPECT_EQ(Battle::enemyCostume, nullptr);
    EXPECT_EQ(Items::getArmour(2, Types::HAT)->level, 4);
    EXPECT_EQ(Items::getWeapon(kMallet)->level, 3);
}

}  // namespace
}  // namespace mire
