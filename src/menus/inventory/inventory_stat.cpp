/*
 * Turns an item into the rows of figures that the item pop-up lists, and shows one such row on
 * screen. `statRowsOf` chooses how to make the rows by the item's type, and weapons and armour
 * alike pass their base figures through `GetUpgradedStat` before these become text. `Init` then
 * puts one finished row into the labels and the icon that `inventoryStatTemplate` has built and
 * wired up, so it needs an object made from that template.
 */
#include "menus/inventory/inventory_stat.h"

#include <array>

#include "shell/widgets/widgets.h"

namespace mire {
namespace {

using enum InventoryStat::Type;
using Rows = std::vector<InventoryStat::Row>;

/// Both go by `InventoryStat::Type`.
constexpr std::array kWords{Word::power, Word::special, Word::protection, Word::earth,
                            Word::water, Word::fire,    Word::electricity};
constexpr std::array kIcons{"ui/sword",       "ui/skillSpecial",      "ui/shield", "ui/elementEarth", "ui/elementWater",
                            "ui/elementFire", "ui/elementElectricity"};

// The table follows the order of `Items::Element`, which is not that of `Type`: index 2 gives
// ELECTRICITY, the last of `Type`. Index 0 hands back `plain`.
InventoryStat::Type iconOf(Items::Element element, InventoryStat::Type plain) {
    const std::array byElement{plain, EARTH, ELECTRICITY, WATER, FIRE};
    return byElement[static_cast<std::size_t>(element)];
}

Rows weaponRows(const Items::Weapon& weapon) {
    const auto row = [&weapon](InventoryStat::Type type, int plain, int elemental) {
        // Both parts are added before the upgrade and the rounding, so a row shows a single
        // figure: 10 plain and 5 elemental go in as 15.
        const int damage = roundToInt(weapon.GetUpgradedStat(plain + elemental));
        // A weapon that has an element but no elemental damage for this row keeps the row's own
        // icon.
        return InventoryStat::Row{type, "+" + std::to_string(damage),
                                  elemental > 0 ? iconOf(weapon.element, type) : type};
    };
    return {row(POWER, weapon.baseDamage, weapon.elementalDamage),
            row(SPECIAL, weapon.specialDamage, weapon.specialElementalDamage)};
}

Rows armourRows(const Items::Armour& armour) {
    const std::pair<InventoryStat::Type, float> protections[] = {{PROTECTION, armour.baseProtection},
                                                                 {EARTH, armour.earthProtection},
                                                                 {WATER, armour.waterProtection},
                                                                 {FIRE, armour.fireProtection},
                                                                 {ELECTRICITY, armour.electricityProtection}};
    Rows rows;
    for (const auto& [type, amount] : protections) {
        // PROTECTION is listed even at 0, an element only above 0. The test looks at the base
        // figure, before the upgrade.
        if (type == PROTECTION || amount > 0) rows.push_back({type, Percentage(armour.GetUpgradedStat(amount)), type});
    }
    return rows;
}

}  // namespace

void InventoryStat::Init(const Row& row) {
    statType->setText(Translator::GetTranslation(kWords[static_cast<std::size_t>(row.type)]));
    statValue->setText(row.value);
    sr->image = kIcons[static_cast<std::size_t>(row.icon)];
}

Rows statRowsOf(const Items::Item& item) {
    switch (item.type) {
        // The casts are unchecked: `type` must agree with the class that the item really has.
        case Inventory::Types::WEAPON: return weaponRows(static_cast<const Items::Weapon&>(item));
        case Inventory::Types::HAT:
        case Inventory::Types::COSTUME: return armourRows(static_cast<const Items::Armour&>(item));
        default: return {};
    }
}

std::string Percentage(float fraction) { return std::to_string(roundToInt(fraction * 100)) + "%"; }

Template inventoryStatTemplate() {
    return {"stat", [](Object& row) {
                Object& strip = addInset(row, "strip", Depth::raised({}), {3.06f, 0.62f});
                auto& stat = row.attach<InventoryStat>();
                stat.sr = addIcon(strip, "icon", {-1.2f, 0}, {}, 0.46f);
                stat.statType = addLabel(strip, "type", {-0.14f, 0}, "", bodyText({1.56f, 0.45f}, 0.28f, Align::left));
                stat.statValue = addLabel(strip, "value", {1.05f, 0}, "", bodyText({0.76f, 0.5f}, 0.34f, Align::right));
                stat.statValue->color = Palette::kGood;
            }};
}

}  // namespace mire
