#pragma once

#include <string>

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/curve.h"
#include "shell/widgets/theme.h"

namespace mire {

class Label;
class Performer;
class Sprite;

/// The shopkeeper's bubble with the details of the chosen item. It opens and shuts together with the buy button.
class ShopInfoBubble : public Behaviour {
public:
    /// A little more than it takes to open or close, a third of a second.
    static constexpr float kClosingSeconds = 0.35f;

    int itemId = 0, nextItemId = 0;
    Inventory::Types type{}, nextItemType{};
    /// It is opening or open.
    bool show = false;
    /// How far it is open, 0 to 1, and the scale that this gives it.
    float i = 0;
    Curve animationCurve = Curve::overshoot();
    /// It has had its first frame.
    bool ready = false;

    Ref<Object> weaponStats, armourStats, buyButton;
    /// What else the keeper may say; choosing an item hides them.
    Ref<Object> welcomeBubble, thanksBubble, coinsBubble;
    Ref<Performer> keeper;

    Ref<Sprite> itemIcon, normalElement, specialElement;
    Image earthElementIcon = "ui/elementEarth", waterElementIcon = "ui/elementWater",
          fireElementIcon = "ui/elementFire", electricityElementIcon = "ui/elementElectricity",
          noElementIcon = "shop/noElement";

    Ref<Label> itemNameText, itemDescriptionText, priceText, weaponPowerText, weaponSpecialText;
    Ref<Label> armourDefenceText, earthDefenceText, waterDefenceText, fireDefenceText, electricityDefenceText;
    /// For protections above 0, and of 0. A weakness is red.
    Color fireColour = Color::hex(0xc9620a), waterColour = Color::hex(0x1f7fc0), earthColour = Palette::kGood,
          electricityColour = Color::hex(0xa07a00), noneColour = Palette::kFadedInk;

    /// Shuts for a moment, and opens on that item.
    void ShowInfo(int id, Inventory::Types itemType);
    /// Opens on the next item.
    void Reset();
    void UpdateInfo();
    /// "25%" for 0.25.
    static std::string Percentage(float i);

    /// Whether it is opening or open on that item.
    bool shows(int id, Inventory::Types itemType) const { return show && itemId == id && type == itemType; }

    void update() override;

private:
    void showWeapon(const Items::Weapon& weapon);
    void showArmour(const Items::Armour& armour);
    void showElement(Sprite& icon, Items::Element element, int damage) const;
    void showProtection(Label& text, float protection, Color colour) const;
};

/// The bubble "info" with its tail's tip at `tip`, and its button "buy". The caller links the keeper and its bubbles.
ShopInfoBubble& addShopInfoBubble(Object& parent, Vec3 tip, Vec2 size, float tailX);

}  // namespace mire
