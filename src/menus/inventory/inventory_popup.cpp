/*
 * Builds and runs the card that stands beside a chosen inventory slot. The slot sets the item's id
 * and kind, and UpdatePopup then looks the item up and refills texts, buttons and rows of stats,
 * again on each frame while the card is shown. Equip and Upgrade change the player's record and
 * the inventory entry, and the next refill shows the result. addInventoryPopup fills the
 * references that this needs, except the duck and the particles, which must be linked before the
 * first Equip.
 */
#include "menus/inventory/inventory_popup.h"

#include "core/player_info.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"
#include "look/animation_avatar.h"
#include "look/animation_control.h"
#include "menus/inventory/item_words.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/overworld_link.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"
#include "text/upper_case.h"

namespace mire {
namespace {

using Inventory::Types;

/// The card with one row of stats; each further row makes it longer at the bottom.
constexpr Vec2 kCardSize{3.38f, 3.3f};
constexpr float kRowHeight = 0.7f, kFirstRowY = 0.1f;
/// The room of the buttons, in rows.
constexpr float kButtonRows = 1.6f;
/// From the slot to the middle of a card of one row.
constexpr Vec2 kCardOffset{2.42f, -1.7f};
/// The heights on the screen between which the card is kept: above the foot of the panel, and below its title.
constexpr float kLowestEdge = -4.45f, kHighestEdge = 3.45f;
constexpr float kShrinkPerSecond = 5, kLeastVisible = 0.01f;
constexpr Vec2 kButtonSize{3.06f, 0.64f};

/// Where the player's record keeps the equipped item of that kind; null for quest items.
int* equippedId(Types type) {
    // Callers get the address and not the value, so isEquipped can read and Equip can write
    // through the same choice of field.
    switch (type) {
        case Types::COSTUME: return &PlayerInfo::costumeId;
        case Types::HAT: return &PlayerInfo::hatId;
        case Types::WEAPON: return &PlayerInfo::weaponId;
        default: return nullptr;
    }
}

Button& addCardButton(Object& buttons, std::string name, float y, Word text, ButtonColor color) {
    auto& button =
        addButton(buttons, std::move(name), {0, y}, {.text = text, .color = color, .size = kButtonSize}).get<Button>();
    button.label().setStyle(bodyText({2.7f, 0.46f}, TextSize::kSmall));
    SetLocalPosY(button.label().object(), 0.04f);
    return button;
}

// Needs popup.inner, and fills the references that UpdatePopup and showOwned later write through.
void addButtons(InventoryPopup& popup, GamepadButtonSelector& selector) {
    constexpr float kEquipY = -0.58f, kUpgradeY = -1.22f;
    Object& buttons = popup.inner->add("buttons");
    popup.buttons = buttons;

    Button& equip = addCardButton(buttons, "equip", kEquipY, Word::equip, ButtonColor::blue);
    equip.object().with<ClickToEquip>();
    popup.equipText = equip.label();

    Button& upgrade = addCardButton(buttons, "upgrade", kUpgradeY, Word::upgrade, ButtonColor::green);
    // The label is narrowed and moved left to leave room for the price: it spans -1.36 to 0.24,
    // the coin begins at 0.32 and the cost at 0.73.
    upgrade.label().setBox({1.6f, 0.42f});
    SetLocalPosX(upgrade.label().object(), -0.56f);
    addIcon(upgrade.face(), "coin", {0.5f, 0.04f}, "ui/coin", 0.36f);
    popup.upgradeCostText =
        addLabel(upgrade.face(), "cost", {1.07f, 0.04f}, "", bodyText({0.68f, 0.42f}, TextSize::kSmall, Align::left));
    popup.upgradeButton = upgrade.object().with<ClickToUpgrade>();

    // Stands where the upgrade button does; showOwned switches on just one of the two.
    Object& full = buttons.add("fullyUpgraded", {0, kUpgradeY});
    addIcon(full, "star", {-1.25f, 0}, "ui/star", 0.44f);
    addLabel(full, "label", {0.25f, 0}, Word::noMoreUpgrades, bodyText({2.4f, 0.56f}, TextSize::kSmall));
    popup.fullyUpgradedButton = full;

    for (const Button* button : {&equip, &upgrade})
        selector.addOption(button->object(), kButtonSize + Vec2{0.2f, 0.2f});
}

}  // namespace

bool isEquipped(const Inventory::InventoryObject& item) {
    const int* id = equippedId(item.type);
    return id && *id == item.itemId;
}

// The object itself stands on the slot and only inner is set off from it, so the scaling in update
// shrinks the card towards the slot.
void InventoryPopup::moveBeside(const Object& slot, bool toTheRight) {
    SetPos(object(), slot.position().xy());
    inner->setLocalPosition(toTheRight ? kCardOffset : FlipX(kCardOffset));
}

void InventoryPopup::UpdatePopup() {
    item = Items::GetItemFromIDAndType(itemId, type);
    if (!item) return;
    itemName->setText(upperCase(item->name));
    const Inventory::Entry entry = Inventory::GetByTypeAndID(type, itemId);
    if (entry) showOwned(*entry);
    showStats();
    equipText->setText(Translator::GetTranslation(isEquipped() ? Word::unequip : Word::equip));

    // The cast comes before the subtraction, so no rows at all give -1 and not a huge unsigned
    // number. Three rows give 2 further ones and a growth of 1.4: the card is 4.7 tall, and moving
    // it down by 0.7 keeps its top at 1.65. An owned quest item shows no buttons, so with one row
    // its card shrinks by 1.12.
    const float furtherRows = static_cast<float>(stats.size()) - 1;
    const float growth = kRowHeight * (furtherRows - (entry && type == Types::QUEST ? kButtonRows : 0));
    bg->size = kCardSize + Vec2{0, growth};
    bg->object().get<ClickArea>().setSize(bg->size);
    SetLocalPosY(bg->object(), -growth / 2);
    SetLocalPosY(*buttons, -kRowHeight * furtherRows);
}

void InventoryPopup::showOwned(const Inventory::InventoryObject& entry) {
    const bool quest = type == Types::QUEST;
    itemLevel->setText(itemLevelText(quest ? 0 : entry.level));
    buttons->setActive(!quest);
    // Kept in the field because Upgrade charges this same sum, so the price paid is the price
    // shown.
    upgradeCost = item->upgradeCost();
    upgradeCostText->setText(std::to_string(upgradeCost));
    // Too few coins change only the colour here; Upgrade makes its own check and refuses.
    upgradeButton->get<Button>().setColor(PlayerInfo::coins >= upgradeCost ? ButtonColor::green : ButtonColor::grey);
    upgradeButton->setActive(entry.level < Inventory::kMaxLevel);
    fullyUpgradedButton->setActive(entry.level >= Inventory::kMaxLevel);
}

// This runs every frame, so rows are kept and filled again rather than made anew.
void InventoryPopup::showStats() {
    const std::vector<InventoryStat::Row> rows = statRowsOf(*item);
    // Surplus rows go from the end, each destroyed before its reference is dropped. Missing ones
    // are added below the last, the third at 0.1 - 1.4 = -1.3.
    for (; stats.size() > rows.size(); stats.pop_back()) stats.back()->destroy();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == stats.size()) stats.emplace_back(instantiate(stat, *inner, {0, kFirstRowY - kRowHeight * row}));
        stats[row]->get<InventoryStat>().Init(rows[row]);
    }
}

// Works as a toggle: with hat 4 on, hat 4 gives 0, which stands for none, and hat 7 gives 7. For a
// quest item it ends after the sound.
void InventoryPopup::Equip() {
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::poof);
    int* id = equippedId(type);
    if (!id) return;
    *id = *id == itemId ? 0 : itemId;
    (type == Types::COSTUME ? costumeParticles : type == Types::HAT ? hatParticles : weaponParticles)->play();

    duck->UpdateDuck(true);
    duck->object().get<AnimationControl>().animator().play("preen_side");
    if (const Ref<OverworldLink> overworld = OverworldLink::find()) {
        overworld->redrawDuck();
    } else {
        Log::info("duck.avatar.UpdateDuck not found // update by other option");
    }
}

void InventoryPopup::Upgrade() {
    const Inventory::Entry entry = Inventory::GetByTypeAndID(type, itemId);
    // The inventory may not hold the item, so the entry is tested before its level is read, and
    // nothing is paid until all three tests have passed.
    if (!entry || entry->level >= Inventory::kMaxLevel || PlayerInfo::coins < upgradeCost) return;
    PlayerInfo::addCoins(-upgradeCost);
    ++entry->level;
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::cashRegister);
    // Also works out upgradeCost anew, ready for another press.
    UpdatePopup();
}

void InventoryPopup::update() {
    // Opening is immediate, while closing takes a fifth of a second. Unscaled time keeps it moving
    // while the game is stopped.
    i = show ? 1 : moveTowards(i, 0, kShrinkPerSecond * Time::unscaledDeltaTime());
    if (show) UpdatePopup();
    object().scaled(animationCurve.evaluate(i));
    // Only inner is switched off; the object that carries this update stays active.
    inner->setActive(i > kLeastVisible);
}

// The limits are for the card's edges but the clamp is on the object, so the card's offset and
// half its height are taken into account. A one-row card has its middle at -1.7 and a half height
// of 1.65, which lets the object range from -1.1 to 3.5. The bounds stay in order while the card
// is at most 7.9 tall.
void InventoryPopup::lateUpdate() {
    const float middle = inner->localPosition().y + bg->object().localPosition().y, half = bg->size.y / 2;
    SetLocalPosY(object(),
                 clamp(object().localPosition().y, kLowestEdge - middle + half, kHighestEdge - middle - half));
}

InventoryPopup& addInventoryPopup(Object& parent, float z, GamepadButtonSelector& selector) {
    auto& popup = parent.add("popup", {0, 0, z}).attach<InventoryPopup>();
    Object& inner = popup.object().add("inner").inactive();
    popup.inner = inner;
    popup.bg = inner.add("card").with<ClickArea>(kCardSize).attach<Sprite>("ui/cardWhite", kCardSize);
    popup.itemName = addLabel(inner, "name", {-0.08f, 1.19f}, "", bodyText({2.7f, 0.62f}, 0.32f));
    popup.itemLevel = addLabel(inner, "level", {0, 0.67f}, "", bodyText({3, 0.42f}, TextSize::kSmall));
    popup.itemLevel->color = Palette::kOrange;
    addButtons(popup, selector);

    // The top right corner, which stays put because a longer card grows only downwards.
    const Vec2 corner = kCardSize / 2 - Vec2{0.1f, 0.1f};
    Object& close = addRoundButton(inner, "closeItem", {corner, -0.1f}, "ui/close", ButtonColor::red);
    close.scaled(0.58f).with<ClickToCloseInventoryPopup>().get<Button>().clicks = false;
    selector.addOption(close, {0.9f, 0.9f});
    return popup;
}

// Clearing show only starts the shrinking in update. Clearing the selection lets the slot drop its
// selected background.
void ClickToCloseInventoryPopup::onMouseUpAsButton() {
    Log::info("bam");
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel);
    object().findInParents<InventoryPopup>()->show = false;
    Inventory::currentlySelected.clear();
}

}  // namespace mire
