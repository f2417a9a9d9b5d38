#pragma once

// The behaviours of the scene "Shop", which serves whichever world the duck is in.
#include <array>
#include <functional>
#include <string>

#include "core/items.h"
#include "core/worlds.h"
#include "engine/behaviour.h"
#include "look/duck_look.h"
#include "text/translator.h"

namespace mire {

class GamepadButtonSelector;
class Label;
class ShopInfoBubble;
class Sprite;

/// An item on a shelf. Pressing it shows its details, unless the player owns it.
class ListedItem : public Behaviour {
public:
    int id;
    Inventory::Types type;
    std::string itemName;
    Ref<Sprite> icon;
    Ref<Label> priceText;
    Ref<Object> itemHolder, soldOutSign;
    /// Shown while the bubble is about this item.
    Ref<Object> spotlight;

    ListedItem(int itemId, Inventory::Types itemType) : id(itemId), type(itemType) {}

    void start() override;
    void onMouseDown() override;
    void update() override;

private:
    Ref<ShopInfoBubble> bubble_;
    Ref<GamepadButtonSelector> selector_;
};

/// Buys the item of the open bubble.
class ClickToBuy : public Behaviour {
public:
    /// The hint on equipping is still due. Not saved.
    static inline bool firstPurchase = true;

    /// Told of each sale.
    std::function<void(const Items::Item&)> onSold;

    void awake() override;
    void onMouseUpAsButton() override;
};

/// Dresses its duck as the current world's keeper.
class Shopkeeper : public Behaviour {
public:
    std::array<DuckLook, kWorldCount> shopkeeperSprites;

    void awake() override;
};

/// Gives its label the current world's greeting.
class ShopWelcome : public Behaviour {
public:
    Word farm = Word::welcomeFarm, forest = Word::welcomeForest, mountains = Word::welcomeMountains,
         desert = Word::welcomeDesert, swamp = Word::welcomeSwamp, city = Word::welcomeCity;

    void awake() override;
};

/// Shows the current world's group of `ListedItem`s.
class ShowCorrectShopStock : public Behaviour {
public:
    Ref<Object> farm, forest, mountain, desert, swamp, city;

    void awake() override;
};

}  // namespace mire
