#pragma once

#include <memory>
#include <queue>

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/template.h"
#include "look/duck_look.h"

namespace mire {

/// Carries the next opponent, and those queued behind it, into the scene "Battle"; none of it is saved. As a component
/// of that scene it holds what damage numbers are made from.
///
///     Battle::BattleDetails rival{.enemyPowerXP = 900, .enemyHealthXP = 1200, .enemyAvatar = look};
///     rival.equip(weaponId, weaponLevel, hatLevel, costumeLevel);
///     Battle::setOpponent(rival);
class Battle : public Behaviour {
public:
    /// Chooses the icon of a damage number. Its order is not that of `Items::Element`.
    enum class Element { fire, water, earth, electricity, none };

    struct Hit {
        float normalDamage = 0, fireDamage = 0, earthDamage = 0, waterDamage = 0, electricityDamage = 0;

        float total() const { return normalDamage + fireDamage + waterDamage + electricityDamage + earthDamage; }
    };

    using Weapon = std::shared_ptr<Items::Weapon>;
    using Armour = std::shared_ptr<Items::Armour>;

    /// One opponent.
    struct BattleDetails {
        float enemyPowerXP = 0, enemyHealthXP = 0, enemyDefenceXP = 0, enemySpeedXP = 0, enemySpecialXP = 0;
        DuckLook enemyAvatar;
        Weapon enemyWeapon;
        Armour enemyHat, enemyCostume;
        int enemyHatLevel = 0, enemyCostumeLevel = 0;

        /// Gives it that weapon, and the hat and costume of its look. They are copies, since the database's own records
        /// hold the levels that the player owns. An id that names no item leaves its field empty.
        void equip(int weaponId, int weaponLevel, int hatLevel, int costumeLevel);
    };

    static inline Ref<Battle> battle;

    // The run
    static inline bool tournament = false, mallard = false;
    static inline int tournamentCoinPrize = 0;
    static inline std::queue<BattleDetails> battleQueue;

    // The opponent of the coming or running fight
    static inline float enemyPowerXP = 0, enemyHealthXP = 9999, enemyDefenceXP = 0, enemySpeedXP = 0;
    static inline float enemySpecialXP = 0;
    static inline DuckLook enemyAvatar;
    static inline Weapon enemyWeapon;
    static inline Armour enemyHat, enemyCostume;
    static inline int enemyHatLevel = 0, enemyCostumeLevel = 0;

    static int enemyWeaponId() { return enemyWeapon ? enemyWeapon->itemId : 0; }
    static void setOpponent(const BattleDetails& opponent);
    /// Makes the first in the queue the opponent. Throws if there is none.
    static void GetNextBattleFromQueue();
    /// Forgets the opponents still to come.
    static void endRun() { battleQueue = {}; }

    // Damage. Every value is spread by up to a tenth either way; a missing hat or costume protects from nothing.

    struct Defender {
        Armour hat, costume;
        float defenceXP = 0;
    };
    static Defender playerAsDefender();
    /// Looks the hand-off's hat and costume up again from its look.
    static Defender enemyAsDefender();

    static Hit GetHit(bool special, float powerXP, const Items::Weapon& weapon, const Armour& hat,
                      const Armour& costume, float enemyDefenceXP);
    /// Takes the armour's and the defence skill's share off each channel of `hit`.
    static Hit& GetProtectedHit(Hit& hit, const Armour& hat, const Armour& costume, float enemyDefenceXP);
    /// One value, against the base protection whatever channel it goes into.
    static float GetProtectedHitValue(float baseDamage, float powerXP, const Armour& hat, const Armour& costume,
                                      float enemyDefenceXP);
    static float GetHitValue(float baseDamage, float powerXP);
    static Hit GetPlayerHit(bool special);
    static Hit GetEnemyHit(bool special);
    /// What that much damage leaves; 0 is a knock-out.
    static float hitPointsAfter(float hitPoints, float damage);
    /// A new damage number, for the caller to place.
    static Object& GetDamageUI(float damage, Color colour, Element element);

    Image fire = "ui/elementFire", water = "ui/elementWater", earth = "ui/elementEarth";
    Image electricity = "ui/elementElectricity";
    /// Has a label and, below it, a sprite called "icon".
    Template damageUI;

    void start() override;
};

/// The database's weapon, or the bare wings for an id that names none.
Battle::Weapon weaponOrWings(int id);
/// An opponent's own copy of a hat or a costume at that level, or none.
Battle::Armour copyOfArmour(int id, Inventory::Types type, int level);

}  // namespace mire
