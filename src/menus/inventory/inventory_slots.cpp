/*
 * Fills the scrolling grid of the inventory and keeps the card in step with it.
 * InventorySlots::start makes a slot for each entry, and a pressed slot hands its item to the
 * shared card, puts the item on and has the grid place the card. Each update of the grid works out
 * a height from wheel, drag and selector in turn, limits it and moves the card along.
 */
#include "menus/inventory/inventory_slots.h"

#include "engine/camera.h"
#include "engine/input/input.h"
#include "menus/inventory/inventory_popup.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr Vec2 kSlotSize{1.22f, 1.22f}, kSelectionSize{1.44f, 1.44f};
constexpr float kScrollPerNotch = 0.25f;

}  // namespace

void InventorySlot::Init(int id, Inventory::Types type) {
    Log::info("{} {}", id, Inventory::kindName(type));
    itemId = id;
    item = Items::GetItemFromIDAndType(id, type);
    srIcon->image = item->icon;
    // Needs item to be set, and gives the slot its right background and pips at once.
    update();
}

bool InventorySlot::isEquipped() const { return mire::isEquipped(*item); }

void InventorySlot::onMouseDown() {
    Inventory::currentlySelected = item->name;
    InventorySlots& grid = *object().findInParents<InventorySlots>();
    InventoryPopup& popup = *grid.popup;
    popup.show = true;
    popup.itemId = itemId;
    popup.type = item->type;
    // Looks the item up by the id and kind just set, so it must follow them. Equip is a toggle,
    // hence the test after it: otherwise a press on an equipped item would take it off.
    popup.UpdatePopup();
    if (!isEquipped()) popup.Equip();
    grid.putPopupOn(object());
}

void InventorySlot::update() {
    srBG->image = Inventory::currentlySelected == item->name ? selectedBG : isEquipped() ? equippedBG : idleBG;
    badge->setActive(isEquipped());
    // Level 3 lights the first three pips, while level 1 lights none.
    for (int pip = 0; pip < pips->childCount(); ++pip) pips->child(pip).setActive(item->level > 1 && pip < item->level);
}

Template inventorySlotTemplate() {
    return {"slot", [](Object& object) {
                Object& face = makeButton(object, kSlotSize);
                auto& slot = object.attach<InventorySlot>();
                slot.srBG = face.attach<Sprite>(slot.idleBG, kSlotSize);
                slot.srIcon = addIcon(face, "icon", {}, {}, 0.92f);
                slot.badge = face.add("badge", {0.39f, 0.39f, -0.02f}).with<Sprite>("menus/equipped");
                slot.pips = face.add("pips", {-0.38f, -0.45f, -0.02f});
                for (int pip = 0; pip < Inventory::kMaxLevel; ++pip) {
                    addIcon(*slot.pips, "pip", {0.19f * pip, 0}, "ui/pip", 0.21f);
                }
            }};
}

float InventorySlots::travel() const {
    // Rounds up: 27 slots give 31 / 5 = 6 rows and a travel of 1.3. Every child counts, so the
    // grid should hold nothing but slots.
    const int rows = (object().childCount() + kColumns - 1) / kColumns;
    return kPitch * std::max(0, rows - kRowsInView);
}

// The card opens towards the middle of the grid, which leaves the duck in sight. From the middle column it opens to
// the left, where the margin beside the grid has room for it.
void InventorySlots::putPopupOn(const Object& slot) {
    // Rounding absorbs small float errors in the position, so 2.6 / 1.3 is column 2.
    const int column = roundToInt(slot.localPosition().x / kPitch);
    popup->moveBeside(slot, /*toTheRight=*/column < kColumns / 2);
    notePopupDistance();
}

void InventorySlots::start() {
    int index = 0;
    for (const Inventory::Entry& entry : Inventory::inventory) {
        // Rows go downwards: index 7 is cell 2, -1 and stands at 2.6, -1.3.
        const Vec2 cell(index % kColumns, -(index / kColumns));
        Object& slot = instantiate(inventorySlot, object(), cell * kPitch);
        slot.name = fmt::format("slot{}", index++);
        Log::info("INITIALISING SLOT of type {}", Inventory::kindName(entry->type));
        slot.get<InventorySlot>().Init(entry->itemId, entry->type);
        gamepadButtonSelector->addOption(slot, kSelectionSize);
    }
}

// All heights are local ones, so that scrolling feels the same at any zoom of the camera.
void InventorySlots::update() {
    const float y = followSelector(drag(object().localPosition().y - kScrollPerNotch * Input::mouseWheel()));
    // The limits come after all three sources of movement, and the card follows the limited
    // height, so it stops when the grid does.
    SetLocalPosY(object(), clamp(y, kRestY, kRestY + travel()));
    SetLocalPosY(popup->object(), object().localPosition().y + popupDistance);
}

float InventorySlots::drag(float y) {
    // Measured in the parent's space, because the grid's own moves with the drag. A press at 1
    // with the grid at 3.12 stores 2.12; with the pointer at 1.5 the grid is then at 3.62.
    const float pointerY = object().parent()->toLocal(GetWorldMousePosition(Camera::main())).y;
    if (Input::mouseDown()) {
        startY = y - pointerY;
        notePopupDistance();
    }
    // The exchange returns the state of the last frame, so the pointer takes over one frame after
    // the button is first held and is followed once more on release.
    return std::exchange(dragging, Input::mouseHeld()) ? pointerY + startY : y;
}

/// A gamepad has no wheel: the grid gives way to keep the slot under the selector in view.
float InventorySlots::followSelector(float y) const {
    const int selection = gamepadButtonSelector->currentSelection;
    if (selection < 0) return y;
    const Ref<Object> option = gamepadButtonSelector->selectionOptions[selection].clickableObject;
    if (!option->isInside(object())) return y;
    // The height that brings the option to the top row; the lower bound brings it to the bottom
    // one. Row 6 gives 10.92 and 5.72, so a grid at rest, at 3.12, moves to 5.72 and shows rows 2
    // to 6.
    const float atTop = kRestY - option->localPosition().y;
    return clamp(y, atTop - kPitch * (kRowsInView - 1), atTop);
}

// To be called whenever the card is placed anew, or update would put it back at its old distance.
void InventorySlots::notePopupDistance() {
    popupDistance = popup->object().localPosition().y - object().localPosition().y;
}

}  // namespace mire
