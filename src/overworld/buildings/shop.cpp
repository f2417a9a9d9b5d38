/*
 * Runs the shop's shelves, its purchases and its dressing for the current world. A press on a
 * listed item hands its id and type to the shared `ShopInfoBubble`; the buy button later reads
 * them back from there, so the two never speak directly. Shelves learn of a sale by checking the
 * inventory and the coins each frame. The remaining behaviours choose a keeper, a greeting and a
 * stock group once, on waking.
 */
#include "overworld/buildings/shop.h"

#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "overworld/buildings/shop_info_bubble.h"
#include "overworld/buildings/storefront.h"
#include "shell/help.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/sfx.h"

namespace mire {

void ListedItem::start() {
    bubble_ = scene().find<ShopInfoBubble>();
    selector_ = scene().find<GamepadButtonSelector>();
}

// `itemName` is filled here, and `onMouseDown` relies on it for its check of ownership.
void ListedItem::update() {
    const auto item = Items::GetItemFromIDAndType(id, type);
    itemName = item->name;
    icon->image = item->icon;
    priceText->setText(std::to_string(item->cost));
    // Strictly greater, as in the buy button's own check: a price equal to the coins held counts
    // as affordable.
    priceText->color = item->cost > PlayerInfo::coins ? Palette::kBad : kInk;

    const bool owned = Inventory::Contains(itemName);
    itemHolder->setActive(!owned);
    soldOutSign->setActive(owned);
    object().get<ClickArea>().setEnabled(!owned);
    spotlight->setActive(bubble_->shows(id, type));
}

void ListedItem::onMouseDown() {
    if (Inventory::Contains(itemName)) return;
    bubble_->ShowInfo(id, type);
    const auto& options = selector_->selectionOptions;
    // Moves the gamepad's selection to the buy button by its place in the list, so the button must
    // already be among the selector's options.
    const auto buy = std::ranges::find(options, bubble_->buyButton, &GamepadButtonSelector::Selection::clickableObject);
    selector_->GoToSelection(static_cast<int>(buy - options.begin()));
}

// Anything already worn shows that the player knows how to equip. The flag is static and is never
// set back to true here, so it outlasts the scene.
void ClickToBuy::awake() {
    if (PlayerInfo::weaponId > 0 || PlayerInfo::costumeId > 0 || PlayerInfo::hatId > 0) firstPurchase = false;
}

void ClickToBuy::onMouseUpAsButton() {
    ShopInfoBubble& bubble = *scene().find<ShopInfoBubble>();
    // The button can still be hit while it shrinks, but the offer is over by then.
    if (!std::exchange(bubble.show, false)) return;

    const auto item = Items::GetItemFromIDAndType(bubble.itemId, bubble.type);
    // The offer has been closed by now even for a player who is short of coins, so the item must
    // be chosen again.
    if (PlayerInfo::coins < item->cost) return bubble.coinsBubble->setActive(true);

    PlayerInfo::addCoins(-item->cost);
    Inventory::grant(item->itemId, item->type);
    bubble.thanksBubble->setActive(true);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::cashRegister);
    // Called after the coins and the inventory have changed, so a listener sees the finished sale.
    if (onSold) onSold(*item);
    if (!firstPurchase) return;
    // Once the offer has closed: the hint stops time, which would hold the offer open over the keeper's thanks.
    invoke(ShopInfoBubble::kClosingSeconds, [] {
        // Tested again because a second sale can be made before the first one's delay is over;
        // only the first call to arrive shows the hint.
        if (!std::exchange(firstPurchase, false)) return;
        Help::ShowMessage(Translator::GetTranslation(Word::itemPurchased),
                          Translator::GetTranslation(Word::toEquipYourNewItem));
    });
}

void Shopkeeper::awake() {
    auto& avatar = object().get<AnimationAvatarNoXML>();
    // Only the `DuckLook` part of the avatar is overwritten; `UpdateDuck` then applies it.
    static_cast<DuckLook&>(avatar) = ofCurrentWorld(shopkeeperSprites);
    avatar.UpdateDuck();
}

void ShopWelcome::awake() {
    const std::array greetings{farm, forest, mountains, desert, swamp, city};
    object().get<Label>().setText(Translator::GetTranslation(ofCurrentWorld(greetings)));
}

void ShowCorrectShopStock::awake() {
    // The order must agree with the one `ofCurrentWorld` picks by, as for the greetings above. The
    // other groups are not switched off here, so they have to start inactive.
    const std::array groups{farm, forest, mountain, desert, swamp, city};
    ofCurrentWorld(groups)->setActive(true);
}

}  // namespace mire
