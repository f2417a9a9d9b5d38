/*
 * Hands a chosen opponent to the fight. A BattleDetails is filled, given its gear by equip, and
 * passed to setOpponent directly or by way of battleQueue. The static fields it lands in are what
 * BattleControl and the ducks read, so they have to be set before the fight starts.
 */
#include "battle/battle.h"

#include <stdexcept>

#include "core/overworld_globals.h"
#include "engine/log.h"

namespace mire {
namespace {

template <class Item>
std::shared_ptr<Item> copyAtLevel(const std::shared_ptr<Item>& record, int level) {
    if (!record) return nullptr;
    auto copy = std::make_shared<Item>(*record);
    copy->level = level;
    return copy;
}

}  // namespace

Battle::Weapon weaponOrWings(int id) {
    const Battle::Weapon weapon = Items::getWeapon(id);
    return weapon ? weapon : Items::getWeapon(0);
}

Battle::Armour copyOfArmour(int id, Inventory::Types type, int level) {
    return id > 0 ? copyAtLevel(Items::getArmour(id, type), level) : nullptr;
}

// Needs enemyAvatar to be set already, because the hat and costume ids are read from it. The two
// levels are stored even where the matching item turns out empty.
void Battle::BattleDetails::equip(int weaponId, int weaponLevel, int hatLevel, int costumeLevel) {
    enemyWeapon = copyAtLevel(Items::getWeapon(weaponId), weaponLevel);
    enemyHat = copyOfArmour(enemyAvatar.hatId, Inventory::Types::HAT, hatLevel);
    enemyCostume = copyOfArmour(enemyAvatar.costumeId, Inventory::Types::COSTUME, costumeLevel);
    enemyHatLevel = hatLevel;
    enemyCostumeLevel = costumeLevel;
}

void Battle::setOpponent(const BattleDetails& opponent) {
    enemyPowerXP = opponent.enemyPowerXP;
    enemyHealthXP = opponent.enemyHealthXP;
    enemyDefenceXP = opponent.enemyDefenceXP;
    enemySpeedXP = opponent.enemySpeedXP;
    enemySpecialXP = opponent.enemySpecialXP;
    enemyAvatar = opponent.enemyAvatar;
    enemyWeapon = opponent.enemyWeapon;
    enemyHat = opponent.enemyHat;
    enemyCostume = opponent.enemyCostume;
    enemyHatLevel = opponent.enemyHatLevel;
    enemyCostumeLevel = opponent.enemyCostumeLevel;
}

void Battle::GetNextBattleFromQueue() {
    Log::info("getting next battle from queue");
    // Thrown before anything is changed, so the present opponent stays.
    if (battleQueue.empty()) throw std::logic_error("no opponent is queued");
    setOpponent(battleQueue.front());
    // Comes after the copy, since front gives a reference that pop would leave dangling.
    battleQueue.pop();
}

void Battle::start() {
    // Only a tournament is entered from a building.
    if (!tournament) OverworldGlobals::justExitedABuilding = false;
    battle = this;
}

}  // namespace mire
