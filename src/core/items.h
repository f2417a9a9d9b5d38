#pragma once

#include "core/inventory.h"
#include "engine/draw/image.h"

/// The database of every item, built from "tables/items.toml" in the current language.
namespace mire::Items {

enum class Element { none, earth, electricity, water, fire };

struct Item : Inventory::InventoryObject {
    int cost = 0;
    Element element = Element::none;
    Image icon;
    /// It may be won on the prize wheel.
    bool winnable = true;

    /// A damage at this item's level: a fifth of its base more for each upgrade.
    float GetUpgradedStat(int stat) const { return stat + stat * 0.2f * (level - 1); }
    /// A protection at this item's level: 0.05 more for each upgrade.
    float GetUpgradedStat(float stat) const { return stat + 0.05f * (level - 1); }
    /// The price of the next level.
    int upgradeCost() const { return level * (cost / 3); }
};

struct Weapon : Item {
    int baseDamage = 0, elementalDamage = 0, specialDamage = 0, specialElementalDamage = 0;
    /// Seconds between special attacks.
    float specialCooldown = 0;
    std::string animationName;
};

/// A hat or a costume. Protections are the fraction of damage taken away; a negative one is a weakness.
struct Armour : Item {
    Armour() { type = Inventory::Types::COSTUME; }

    float baseProtection = 0, fireProtection = 0, waterProtection = 0, electricityProtection = 0, earthProtection = 0;
};

/// The duck's sprite catalogue, as far as the database needs to know it. Any duck in the scene provides it.
class IconSource {
public:
    virtual ~IconSource() = default;
    /// Throws if the catalogue has no icon for that item.
    virtual Image itemIcon(Inventory::Types type, int id) const = 0;
};

/// Weapons, then each hat with its costume, then the quest items. Empty until the first build.
inline std::vector<std::shared_ptr<Item>> items;

/// Builds the database anew; the scene must hold a duck. The inventory keeps the old objects until the next load.
void InitItems();

/// The database's own object, or none. These build the database if it is empty.
std::shared_ptr<Item> GetItemFromIDAndType(int id, Inventory::Types type);
std::shared_ptr<Item> GetItemFromName(std::string_view name);
std::shared_ptr<Weapon> getWeapon(int id);
/// `type` is HAT or COSTUME.
std::shared_ptr<Armour> getArmour(int id, Inventory::Types type);

/// An item by the word that names it in tables and sprites ("topHat"), whatever the language.
struct Key {
    std::string word;
    int id = 0;
    Inventory::Types type = Inventory::Types::WEAPON;
};
/// One for every item but the bare wings. These need no built database.
const std::vector<Key>& keys();
/// Null if there is no such item.
const Key* findKey(std::string_view word);
const Key* findKey(int id, Inventory::Types type);

}  // namespace mire::Items
