#pragma once

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class GamepadButtonSelector;
class InventoryPopup;
class Sprite;

/// One item of the grid. A press selects it, opens the pop-up and puts the item on.
class InventorySlot : public Behaviour {
public:
    int itemId = 0;
    std::shared_ptr<Items::Item> item;

    Ref<Sprite> srBG, srIcon;
    Image idleBG = "ui/slot", selectedBG = "menus/slotSelected", equippedBG = "menus/slotEquipped";
    /// The tick of an equipped item, and one pip for each level of an upgraded one.
    Ref<Object> badge, pips;

    void Init(int id, Inventory::Types type);
    bool isEquipped() const;

    void onMouseDown() override;
    void update() override;
};

Template inventorySlotTemplate();

/// The grid of the inventory as it was when the screen opened. The wheel and a drag anywhere scroll it.
class InventorySlots : public Behaviour {
public:
    static constexpr int kColumns = 5, kRowsInView = 5;
    /// From one slot to the next, and the grid's local y before it is scrolled.
    static constexpr float kPitch = 1.3f, kRestY = 3.12f;

    Template inventorySlot = inventorySlotTemplate();
    Ref<InventoryPopup> popup;
    Ref<GamepadButtonSelector> gamepadButtonSelector;

    /// The heights of the pop-up above the grid, and of the grid above the pointer at the press.
    float popupDistance = 0, startY = 0;
    bool dragging = false;

    /// How far it can be scrolled, and how far it is.
    float travel() const;
    float scrolled() const { return object().localPosition().y - kRestY; }
    /// Moves the pop-up to that slot, where it stays while the grid moves.
    void putPopupOn(const Object& slot);

    void start() override;
    void update() override;

private:
    float drag(float y);
    float followSelector(float y) const;
    void notePopupDistance();
};

}  // namespace mire
