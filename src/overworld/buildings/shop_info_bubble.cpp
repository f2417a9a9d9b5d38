/*
 * Shows the chosen item's details in the keeper's bubble and opens and closes it along with the
 * buy button. `ShowInfo` notes the next item and starts closing, and `Reset` makes it the current
 * one a moment later. `update` moves the opening `i` towards whatever `show` asks for and turns it
 * into a scale. The contents are refreshed only while `show` is set, so a closing bubble keeps the
 * old item's text.
 */
#include "overworld/buildings/shop_info_bubble.h"

#include "engine/draw/sprite.h"
#include "engine/time.h"
#include "menus/inventory/inventory_stat.h"
#include "overworld/buildings/storefront.h"
#include "shell/extension_methods.h"
#include "text/capitals.h"

namespace mire {
namespace {

constexpr float kSwapSeconds = 0.1f, kOpeningPerSecond = 3, kPitchSeconds = 0.9f;
/// The buy button is there while the bubble is open further than this.
constexpr float kAjar = 0.01f;
constexpr Color kWeakness{1, 0, 0, 1};

constexpr Vec2 kStatsSize{5.4f, 1.2f};
constexpr float kStatsY = -0.72f;

/// A row of the weapon's panel: what it is, how much, and of which element.
void addDamageRow(Object& panel, float y, Image icon, Word word, Ref<Label>& amount, Ref<Sprite>& element) {
    addIcon(panel, "icon", {-2.2f, y}, std::move(icon), 0.46f);
    addLabel(panel, "name", {-0.55f, y}, word, bodyText({2.5f, 0.5f}, TextSize::kBody, Align::left));
    // Amount and element stay blank until `showWeapon` fills them; the references hand both back
    // to the caller's fields.
    amount = addLabel(panel, "amount", {1.2f, y}, "", bodyText({1.2f, 0.54f}, TextSize::kButton, Align::right));
    element = addIcon(panel, "element", {2.2f, y}, {}, 0.46f);
}

void addWeaponStats(Object& body, ShopInfoBubble& info) {
    Object& panel = addInset(body, "weaponStats", {0, kStatsY}, kStatsSize);
    addDamageRow(panel, 0.26f, "ui/skillPower", Word::power, info.weaponPowerText, info.normalElement);
    addDamageRow(panel, -0.26f, "ui/skillSpecial", Word::special, info.weaponSpecialText, info.specialElement);
    info.weaponStats = panel;
}

// This panel takes the same place as the weapon's, so just one of them may be active. It starts
// hidden, and `UpdateInfo` swaps them by the item's type.
void addArmourStats(Object& body, ShopInfoBubble& info) {
    Object& panel = addInset(body, "armourStats", {0, kStatsY}, kStatsSize);
    // Five columns 1.04 apart, from -2.08 to 2.08, centre the row; the labels, 0.98 wide, just
    // miss each other. The return type is spelled out because a plain lambda would return the
    // label by value.
    const auto addColumn = [&](float x, Image icon) -> Label& {
        addIcon(panel, "icon", {x, 0.22f}, std::move(icon), 0.54f);
        return addLabel(panel, "amount", {x, -0.3f}, "", bodyText({0.98f, 0.48f}));
    };
    info.armourDefenceText = addColumn(-2.08f, "ui/shield");
    info.earthDefenceText = addColumn(-1.04f, info.earthElementIcon);
    info.waterDefenceText = addColumn(0, info.waterElementIcon);
    info.fireDefenceText = addColumn(1.04f, info.fireElementIcon);
    info.electricityDefenceText = addColumn(2.08f, info.electricityElementIcon);
    info.armourStats = panel.inactive();
}

}  // namespace

// The new item waits in the next pair while the old one is still on view. A second press within
// the delay overwrites that pair, so whichever `Reset` comes first already opens on the latest
// choice.
void ShopInfoBubble::ShowInfo(int id, Inventory::Types itemType) {
    for (const Ref<Object>& speech : {welcomeBubble, thanksBubble, coinsBubble}) speech->setActive(false);
    nextItemId = id;
    nextItemType = itemType;
    // Until `Reset`, this also puts out the item's spotlight and makes the buy button ignore a
    // press.
    show = false;
    // In 0.1 seconds at 3 a second, a fully open bubble goes from 1 to about 0.7: it dips and
    // swells again without closing completely.
    invoke(kSwapSeconds, [this] { Reset(); });
}

void ShopInfoBubble::Reset() {
    itemId = nextItemId;
    type = nextItemType;
    show = true;
    keeper->perform("talk_front", kPitchSeconds);
}

void ShopInfoBubble::update() {
    if (show) UpdateInfo();
    // `i` moves evenly and stops at 0 or 1; the curve alone shapes the motion, so reversing
    // halfway causes no jump.
    i = moveTowards(i, show ? 1 : 0, kOpeningPerSecond * Time::deltaTime());
    const float scale = animationCurve.evaluate(i);
    SetScaleXY(object(), scale);
    // The curve may pass 1, which gives the bubble its bounce; the button is held to its full
    // size.
    SetScaleXY(*buyButton, std::min(1.f, scale));
    // Skipped in the first frame, so the button's active state is left as built until the second.
    if (ready) buyButton->setActive(i > kAjar);
    ready = true;
}

void ShopInfoBubble::UpdateInfo() {
    const auto item = Items::GetItemFromIDAndType(itemId, type);
    item->level = 1;
    itemIcon->image = item->icon;
    itemNameText->setText(inCapitals(item->name));
    itemDescriptionText->setText(item->description);
    priceText->setText(std::to_string(item->cost));

    const bool isWeapon = type == Inventory::Types::WEAPON;
    weaponStats->setActive(isWeapon);
    armourStats->setActive(!isWeapon);
    if (isWeapon) {
        // Whatever is not a weapon is looked up as armour, which is why that call needs the type
        // as well as the id.
        showWeapon(*Items::getWeapon(itemId));
    } else {
        showArmour(*Items::getArmour(itemId, type));
    }
}

// The qualifier is needed: inside the class the plain name means this very function, which would
// then call itself without end.
std::string ShopInfoBubble::Percentage(float i) { return mire::Percentage(i); }

void ShopInfoBubble::showWeapon(const Items::Weapon& weapon) {
    // Plain and elemental damage are shown as one sum: 12 and 3 give "+15". The icon beside it
    // tells whether an element has a share.
    weaponPowerText->setText("+" + std::to_string(weapon.baseDamage + weapon.elementalDamage));
    weaponSpecialText->setText("+" + std::to_string(weapon.specialDamage + weapon.specialElementalDamage));
    showElement(*normalElement, weapon.element, weapon.elementalDamage);
    showElement(*specialElement, weapon.element, weapon.specialElementalDamage);
}

void ShopInfoBubble::showElement(Sprite& icon, Items::Element element, int damage) const {
    // In the order of `Items::Element`.
    const std::array icons{&noElementIcon, &earthElementIcon, &electricityElementIcon, &waterElementIcon,
                           &fireElementIcon};
    // The rows are judged separately: a fire weapon whose special attack has no elemental damage
    // shows fire in the first row and the empty icon in the second. The element is used as an
    // index, so a new one needs its icon in the array.
    icon.image = damage > 0 ? *icons[static_cast<int>(element)] : noElementIcon;
}

void ShopInfoBubble::showArmour(const Items::Armour& armour) {
    armourDefenceText->setText(Percentage(armour.baseProtection));
    showProtection(*earthDefenceText, armour.earthProtection, earthColour);
    showProtection(*waterDefenceText, armour.waterProtection, waterColour);
    showProtection(*fireDefenceText, armour.fireProtection, fireColour);
    showProtection(*electricityDefenceText, armour.electricityProtection, electricityColour);
}

void ShopInfoBubble::showProtection(Label& text, float protection, Color colour) const {
    text.setText(Percentage(protection));
    // 0.25 takes the element's colour, -0.1 the red of a weakness, and 0 the faded one.
    text.color = protection > 0 ? colour : protection < 0 ? kWeakness : noneColour;
}

ShopInfoBubble& addShopInfoBubble(Object& parent, Vec3 tip, Vec2 size, float tailX) {
    Object& bubble = addBubble(parent, "info", tip, size, tailX);
    Object& body = bubble.child("body");
    auto& info = bubble.attach<ShopInfoBubble>();
    info.itemIcon = addItemSlot(body, "item", {-2, 0.85f}, {}, 1.4f).icon;
    info.itemNameText = addLabel(body, "name", {0.8f, 1.35f}, "", bodyText({3.85f, 0.62f}, 0.44f, Align::left));
    info.itemNameText->color = Palette::kBad;
    info.itemDescriptionText =
        addLabel(body, "description", {0.8f, 0.5f}, "", bodyText({3.85f, 1.1f}, 0.32f, Align::left));
    addWeaponStats(body, info);
    addArmourStats(body, info);

    // Measured from the tail's tip: with a `tailX` of -1.6, the button sits 0.6 to the right of
    // it, slightly raised and in front.
    const Vec3 lowerEdge = tip + Vec3{-tailX - 1, 0.1f, -0.2f};
    // The button is a child of `parent` and not of the bubble, so it does not inherit the bubble's
    // scale; `update` sets its scale separately.
    info.buyButton = addPriceButton(parent, "buy", lowerEdge, Word::buy, 3.4f);
    info.priceText = info.buyButton->child("face/price").get<Label>();
    return info;
}

}  // namespace mire
