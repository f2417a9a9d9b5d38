/*
 * Draws what the opponent wears and wields as a column of bubbles, reading the gear from Battle's
 * shared fields. addGearBubbles picks the pieces that are there, an armour or a weapon builder
 * fills a frame made by addBubble, and a last pass places the column. That pass moves whatever
 * children the parent has, so the parent must come in empty. The count it returns lets a caller
 * lay out its screen for no gear at all.
 */
#include "battle/screens/gear_panel.h"

#include "battle/battle.h"
#include "engine/log.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kRowSpacing = 2.02f;
/// The part of a bubble to the right of the item's picture.
constexpr float kTextLeft = -1.1f, kTextWidth = 3.65f;
constexpr Color noneColour = Color::hex(0xb3a396);

struct Channel {
    float Items::Armour::*protection;
    const char* icon;
    Color colour;
};
// Base protection must stay first, because addArmourBubble recognises it by address. The number of
// entries also sets the column width: 3.65 / 5 = 0.73.
constexpr Channel kChannels[] = {
    {&Items::Armour::baseProtection, "ui/shield", kInk},
    {&Items::Armour::earthProtection, "ui/elementEarth", Color::hex(0x8a5a2b)},
    {&Items::Armour::waterProtection, "ui/elementWater", Color::hex(0x1f83c4)},
    {&Items::Armour::fireProtection, "ui/elementFire", Color::hex(0xe8701a)},
    {&Items::Armour::electricityProtection, "ui/elementElectricity", Color::hex(0xb98a00)},
};

Object& addBubble(Object& parent, const char* name, const Items::Item& item) {
    Object& bubble = parent.add(name).with<Sprite>("ui/bubble", kGearBubbleSize);
    bubble.add("tail", {0.06f - kGearBubbleSize.x / 2, 0, Depth::kLayer}).rotated(-90).with<Sprite>("ui/bubbleTail");
    addItemSlot(bubble, "item", {-1.95f, 0.14f}, item.icon, 1.2f);
    for (int level = 1; level <= Inventory::kMaxLevel; ++level) {
        const Vec3 place{-1.95f + (level - 3) * 0.24f, -0.64f};
        addIcon(bubble, "pip", place, level <= item.level ? "ui/pip" : "ui/pipEmpty", 0.22f);
    }
    const TextStyle style{.size = 0.36f, .align = Align::left, .box = {kTextWidth, 0.5f}, .wrap = false};
    addLabel(bubble, "name", {kTextLeft + kTextWidth / 2, 0.54f}, item.name, style);
    return bubble;
}

// The icons are looked up by the enum's number, so they have to follow its order, which is not
// that of kChannels; a new element needs an icon here.
Image elementIcon(Items::Element element) {
    constexpr std::array kIcons{"ui/sword", "ui/elementEarth", "ui/elementElectricity", "ui/elementWater",
                                "ui/elementFire"};
    return kIcons[static_cast<int>(element)];
}

void addDamageRow(Object& bubble, float y, Word title, const Items::Weapon& weapon, int plain, int elemental) {
    // Under 1 point of elemental damage the row shows the sword, though the sum below still adds
    // that amount.
    const Image icon = elementIcon(elemental < 1 ? Items::Element::none : weapon.element);
    addIcon(bubble, "element", {kTextLeft + 0.22f, y}, icon, 0.42f);
    addLabel(bubble, "title", {kTextLeft + 1.55f, y}, title,
             {.size = 0.32f, .color = Palette::kFadedInk, .align = Align::left, .box = {2, 0.46f}, .wrap = false});
    addLabel(bubble, "damage", {kTextLeft + kTextWidth - 0.1f, y},
             fmt::format("+{}", roundToInt(weapon.GetUpgradedStat(plain + elemental))),
             {.size = 0.38f, .align = Align::right});
}

void addWeaponBubble(Object& parent, const Items::Weapon& weapon) {
    Object& bubble = addBubble(parent, "weaponInfoBubble", weapon);
    addDamageRow(bubble, 0.02f, Word::power, weapon, weapon.baseDamage, weapon.elementalDamage);
    addDamageRow(bubble, -0.5f, Word::special, weapon, weapon.specialDamage, weapon.specialElementalDamage);
}

void addArmourBubble(Object& parent, const char* name, const Items::Armour& armour) {
    constexpr float kColumn = kTextWidth / std::size(kChannels);
    Object& bubble = addBubble(parent, name, armour);
    float x = kTextLeft + kColumn / 2;
    for (const Channel& channel : kChannels) {
        const float protection = armour.*channel.protection;
        // The first channel skips GetColor, so base protection stays in ink even at zero. The
        // others are judged on the stored value, before upgrades.
        const Color colour = &channel == kChannels ? channel.colour : GetColor(protection, channel.colour);
        addIcon(bubble, "element", {x, -0.02f}, channel.icon, 0.46f);
        addLabel(bubble, "protection", {x, -0.53f},
                 fmt::format("{}%", roundToInt(armour.GetUpgradedStat(protection) * 100)),
                 {.size = 0.3f, .color = colour, .box = {kColumn - 0.04f, 0.44f}, .wrap = false});
        x += kColumn;
    }
}

}  // namespace

Color GetColor(float protection, Color mainColour) {
    constexpr float kNegligible = 0.01f;
    // Both comparisons are strict: 0.2 gives the main colour, -0.2 red, and 0.005 or exactly 0.01
    // grey.
    return protection > kNegligible ? mainColour : protection < -kNegligible ? Palette::kBad : noneColour;
}

int addGearBubbles(Object& parent) {
    if (Battle::enemyHat) {
        addArmourBubble(parent, "hatInfoBubble", *Battle::enemyHat);
    } else {
        Log::info("no hat found");
    }
    // The id is tested before the pointer is followed; with an id of 0 there is no bubble.
    if (Battle::enemyWeaponId() > 0) addWeaponBubble(parent, *Battle::enemyWeapon);
    if (Battle::enemyCostume) {
        addArmourBubble(parent, "costumeInfoBubble", *Battle::enemyCostume);
    } else {
        Log::info("no costume found");
    }

    const int count = parent.childCount();
    for (int row = 0; row < count; ++row) {
        // Rows are centred on the origin: three lie at 2.02, 0 and -2.02, two at 1.01 and -1.01.
        // Dividing by 2.f keeps the half that integer division would drop.
        parent.child(row).setLocalPosition({0, ((count - 1) / 2.f - row) * kRowSpacing});
        parent.child(row).with<Animate>(Tween::popIn().after(0.5f + 0.12f * row));
    }
    return count;
}

}  // namespace mire
