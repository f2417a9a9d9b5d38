/*
 * Turns weapon stats, XP and armour into the damage of a hit, and that damage into hit points left
 * and a number on screen. GetPlayerHit or GetEnemyHit picks the defender, GetHit rolls the
 * weapon's damage through GetHitValue, and GetProtectedHit scales each channel by what armour and
 * defence let through. Damage stays fractional; rounding serves the display and one comparison in
 * hitPointsAfter.
 */
#include "battle/battle.h"
#include "core/levels.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/random.h"

namespace mire {
namespace {

using Inventory::Types;
using Protection = float Items::Armour::*;

constexpr float kPowerXpPerDoubling = 1000;
constexpr float kLowestRoll = 0.9f, kRollRange = 0.2f;
/// Hat and costume each count for half.
constexpr float kShareOfEachPiece = 0.5f;
/// The defence level that would stop all damage; it counts only up to the level before.
constexpr int kPerfectDefence = 120;

float armourFactor(Protection channel, const Battle::Armour& hat, const Battle::Armour& costume) {
    const auto protection = [channel](const Battle::Armour& piece) {
        return piece ? piece->GetUpgradedStat(*piece.*channel) : 0.f;
    };
    return 1 - kShareOfEachPiece * (protection(hat) + protection(costume));
}

// Level 60 lets half the damage through. From level 119 on the factor stays at 1/120, so it never
// reaches zero.
float defenceFactor(float defenceXP) {
    return 1 - static_cast<float>(std::min(kPerfectDefence - 1, Levels::XPToLevel(defenceXP))) / kPerfectDefence;
}

float* channelOf(Battle::Hit& hit, Items::Element element) {
    switch (element) {
        case Items::Element::earth: return &hit.earthDamage;
        case Items::Element::electricity: return &hit.electricityDamage;
        case Items::Element::water: return &hit.waterDamage;
        case Items::Element::fire: return &hit.fireDamage;
        case Items::Element::none: break;
    }
    return nullptr;
}

}  // namespace

Battle::Defender Battle::playerAsDefender() {
    return {Items::getArmour(PlayerInfo::hatId, Types::HAT), Items::getArmour(PlayerInfo::costumeId, Types::COSTUME),
            Levels::defenceXP};
}

Battle::Defender Battle::enemyAsDefender() {
    // Made anew for each player hit, so a change to the avatar's ids or to the levels counts from
    // the next hit.
    enemyHat = copyOfArmour(enemyAvatar.hatId, Types::HAT, enemyHatLevel);
    enemyCostume = copyOfArmour(enemyAvatar.costumeId, Types::COSTUME, enemyCostumeLevel);
    return {enemyHat, enemyCostume, enemyDefenceXP};
}

// Every 1000 power XP adds the base damage once more: base 10 with 2000 XP gives 30 before the
// roll, and a random value of 0.5 leaves it at 30.
float Battle::GetHitValue(float baseDamage, float powerXP) {
    return (powerXP / kPowerXpPerDoubling + 1) * baseDamage * (kLowestRoll + kRollRange * Random::value());
}

float Battle::GetProtectedHitValue(float baseDamage, float powerXP, const Armour& hat, const Armour& costume,
                                   float enemyDefenceXP) {
    return GetHitValue(baseDamage, powerXP) * armourFactor(&Items::Armour::baseProtection, hat, costume) *
           defenceFactor(enemyDefenceXP);
}

Battle::Hit& Battle::GetProtectedHit(Hit& hit, const Armour& hat, const Armour& costume, float enemyDefenceXP) {
    const auto remaining = [&](Protection channel) {
        return armourFactor(channel, hat, costume) * defenceFactor(enemyDefenceXP);
    };
    hit.normalDamage *= remaining(&Items::Armour::baseProtection);
    hit.fireDamage *= remaining(&Items::Armour::fireProtection);
    hit.waterDamage *= remaining(&Items::Armour::waterProtection);
    hit.earthDamage *= remaining(&Items::Armour::earthProtection);
    hit.electricityDamage *= remaining(&Items::Armour::electricityProtection);
    return hit;
}

Battle::Hit Battle::GetHit(bool special, float powerXP, const Items::Weapon& weapon, const Armour& hat,
                           const Armour& costume, float enemyDefenceXP) {
    const auto roll = [&](int damage) { return GetHitValue(weapon.GetUpgradedStat(damage), powerXP); };
    Hit hit{.normalDamage = roll(special ? weapon.specialDamage : weapon.baseDamage)};
    // The elemental part gets a roll of its own, so it varies apart from the normal part. A weapon
    // of no element has no channel and skips it.
    if (float* channel = channelOf(hit, weapon.element)) {
        *channel = roll(special ? weapon.specialElementalDamage : weapon.elementalDamage);
    }
    return GetProtectedHit(hit, hat, costume, enemyDefenceXP);
}

Battle::Hit Battle::GetPlayerHit(bool special) {
    const auto [hat, costume, defenceXP] = enemyAsDefender();
    return GetHit(special, Levels::powerXP, *weaponOrWings(PlayerInfo::weaponId), hat, costume, defenceXP);
}

Battle::Hit Battle::GetEnemyHit(bool special) {
    const auto [hat, costume, defenceXP] = playerAsDefender();
    return GetHit(special, enemyPowerXP, enemyWeapon ? *enemyWeapon : *weaponOrWings(0), hat, costume, defenceXP);
}

// With 12 points and a damage of 11.6 both round to 12, so the damage drops to 10.6 and 1.4 points
// are left. A rest under 0.5 becomes 0, or a duck could stand with no points showing.
float Battle::hitPointsAfter(float hitPoints, float damage) {
    constexpr float kKnockedOutBelow = 0.5f;
    // A hit that shows the very number that is left spares a last point, unless that would make it heal.
    if (roundToInt(damage) == roundToInt(hitPoints) && damage > 1) damage -= 1;
    const float left = hitPoints - damage;
    return left < kKnockedOutBelow ? 0 : left;
}

Object& Battle::GetDamageUI(float damage, Color colour, Element element) {
    Object& number = instantiate(battle->damageUI);
    Label& label = *number.findInChildren<Label>();
    label.setText(std::to_string(roundToInt(damage)));
    label.color = colour;
    if (element != Element::none) {
        // The element's number is the index, so this order has to match the enum; the test above
        // keeps none out.
        const std::array icons{&battle->fire, &battle->water, &battle->earth, &battle->electricity};
        number.findDescendant("icon")->get<Sprite>().image = *icons[static_cast<int>(element)];
    }
    return number;
}

}  // namespace mire
