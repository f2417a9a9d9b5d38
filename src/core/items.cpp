/*
 * Builds the list of game items from a table file and answers lookups in it. InitItems turns rows
 * into weapons, hats, costumes and quest items: read fills what the kinds share, readWeapon and
 * readArmour add their own numbers, and add sets name and icon and appends the result. The Get
 * functions go through firstItem, which builds the list if it is empty. The keys are a second
 * index, made once from the table alone, so findKey works without a scene and without the list.
 */
#include "core/items.h"

#include <array>

#include "engine/data.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "text/translator.h"

namespace mire::Items {
namespace {

using Inventory::Types;

constexpr int kCrownId = 30;
constexpr int kCostumeSurcharge = 10;

const Data& table() {
    static const Data data = Data::load("tables/items.toml");
    return data;
}

Element elementOf(const Data& row) {
    // The place in this list becomes the Element value, so the order must be that of the enum;
    // "water" gives 3. A row without an element counts as "none".
    constexpr std::array<std::string_view, 5> kNames{"none", "earth", "electricity", "water", "fire"};
    const auto found = std::ranges::find(kNames, row.text("element", "none"));
    if (found == kNames.end()) row.fail("there is no such element");
    return static_cast<Element>(found - kNames.begin());
}

template <class Kind>
Kind read(const Data& row, Types type) {
    Kind item;
    item.itemId = row["id"].integer();
    item.type = type;
    item.cost = row.integer("cost", 0);
    item.element = elementOf(row);
    // Translated here, so the text keeps the language of this moment until InitItems runs again.
    if (row.has("description")) item.description = Translator::GetTranslation(row["description"].text());
    return item;
}

Weapon readWeapon(const Data& row) {
    auto weapon = read<Weapon>(row, Types::WEAPON);
    const Data damage = row["damage"];
    weapon.baseDamage = damage.integer("base", 0);
    weapon.elementalDamage = damage.integer("elemental", 0);
    weapon.specialDamage = damage.integer("special", 0);
    weapon.specialElementalDamage = damage.integer("specialElemental", 0);
    weapon.specialCooldown = row["cooldown"].number();
    weapon.animationName = row["animation"].text();
    return weapon;
}

Armour readArmour(const Data& row, Types type) {
    auto armour = read<Armour>(row, type);
    const Data protection = row["protection"];
    armour.baseProtection = protection.number("base", 0);
    armour.fireProtection = protection.number("fire", 0);
    armour.waterProtection = protection.number("water", 0);
    armour.electricityProtection = protection.number("electricity", 0);
    armour.earthProtection = protection.number("earth", 0);
    // A hat and its costume share the row's cost: at 20, the hat costs 20 and the costume 30.
    if (type == Types::COSTUME) armour.cost += kCostumeSurcharge;
    return armour;
}

/// Completes `item` with what a costume does not share with its hat, and lists it.
template <class Kind>
void add(Kind item, const Data& own, const IconSource& icons) {
    // `own` is the row itself or, for a costume, its "costume" table, which has its own name and
    // winnable flag.
    item.winnable = own.flag("winnable", true);
    item.name = own.has("name") ? Translator::GetTranslation(own["name"].text()) : "No Weapon";
    if (item.itemId > 0) item.icon = icons.itemIcon(item.type, item.itemId);
    items.push_back(std::make_shared<Kind>(std::move(item)));
}

void addOutfit(const Data& row, const IconSource& icons) {
    try {
        add(readArmour(row, Types::HAT), row, icons);
    } catch (const std::exception& failure) {
        // A failed crown is only logged, and its costume is still tried. Another hat's failure
        // goes up to InitItems, which stops there and keeps the items listed so far.
        if (row["id"].integer() != kCrownId) throw;
        Log::error("error with crown: {}", failure.what());
    }
    if (row.has("costume")) add(readArmour(row, Types::COSTUME), row["costume"], icons);
}

template <class Test>
std::shared_ptr<Item> firstItem(Test passes) {
    // If InitItems fails and leaves the list empty, the result is null and the next lookup tries
    // again.
    if (items.empty()) InitItems();
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return passes(*item); });
    return found == items.end() ? nullptr : *found;
}

std::vector<Key> readKeys() {
    std::vector<Key> all;
    for (const auto& [list, type] :
         {std::pair{"weapon", Types::WEAPON}, {"hat", Types::HAT}, {"quest", Types::QUEST}}) {
        for (const Data& row : table()[list].items()) {
            const int id = row["id"].integer();
            // Rows without a name, which add lists as "No Weapon", get no key.
            if (row.has("name")) all.push_back({row["name"].text(), id, type});
            if (row.has("costume")) all.push_back({row["costume"]["name"].text(), id, Types::COSTUME});
        }
    }
    return all;
}

}  // namespace

void InitItems() {
    try {
        const IconSource& icons = *scene().find<IconSource>();
        Log::info("initialising items");
        items.clear();
        for (const Data& row : table()["weapon"].items()) add(readWeapon(row), row, icons);
        for (const Data& row : table()["hat"].items()) addOutfit(row, icons);
        for (const Data& row : table()["quest"].items()) add(read<Item>(row, Types::QUEST), row, icons);
    } catch (const std::exception& failure) {
        Log::error("The items cannot be initialised because the scene holds no duck template: {}", failure.what());
    }
}

std::shared_ptr<Item> GetItemFromIDAndType(int id, Types type) {
    auto found = firstItem([&](const Item& item) { return item.itemId == id && item.type == type; });
    if (!found) Log::warning("Could not find {} with id {}", Inventory::kindName(type), id);
    return found;
}

std::shared_ptr<Item> GetItemFromName(std::string_view name) {
    // Compares the translated name, whereas findKey by word takes the name as the table has it.
    return firstItem([&](const Item& item) { return item.name == name; });
}

std::shared_ptr<Weapon> getWeapon(int id) {
    return std::static_pointer_cast<Weapon>(GetItemFromIDAndType(id, Types::WEAPON));
}

std::shared_ptr<Armour> getArmour(int id, Types type) {
    // Hats and costumes alone are built as Armour, so the cast below would be undefined for other
    // kinds.
    if (type != Types::HAT && type != Types::COSTUME) return {};
    return std::static_pointer_cast<Armour>(GetItemFromIDAndType(id, type));
}

const std::vector<Key>& keys() {
    // Never changed after this, so the pointers that findKey returns stay valid.
    static const std::vector<Key> all = readKeys();
    return all;
}

const Key* findKey(std::string_view word) {
    const auto found = std::ranges::find(keys(), word, &Key::word);
    return found == keys().end() ? nullptr : &*found;
}

const Key* findKey(int id, Types type) {
    const auto found = std::ranges::find_if(keys(), [&](const Key& key) { return key.id == id && key.type == type; });
    return found == keys().end() ? nullptr : &*found;
}

}  // namespace mire::Items
