#pragma once

#include "engine/behaviour.h"

namespace mire {

/// Whoever opened the inventory screen: the inventory button, or the card before a battle.
class InventoryOpener {
public:
    /// Called once the screen has closed, and has given back the time scale that it found.
    virtual void CloseInventory() = 0;

protected:
    ~InventoryOpener() = default;
};

/// Puts the screen on the main camera, in front of the HUD and fitted to the view at any zoom. It sets
/// `Inventory::isShowing` and stops the game. Closing destroys it.
Object& openInventoryScreen(Ref<InventoryOpener> opener);

/// Opens the screen when it is pressed, and starts the game again when that closes.
class ClickToShowInventory : public Behaviour, public InventoryOpener {
public:
    /// A screen made by this button is open.
    bool showing = false;
    /// Frames to go, after an opening in the overworld.
    int i = 0;

    void onMouseDown() override;
    void update() override;
    void CloseInventory() override;
};

/// The round button "inventory".
Object& addInventoryButton(Object& parent, Vec3 position);

/// Closes the screen when a press on it is released.
class ClickToCloseInventort : public Behaviour {
public:
    /// The screen's root.
    Ref<Object> inventory;
    Ref<InventoryOpener> opener;

    ClickToCloseInventort(Object& screen, Ref<InventoryOpener> opener) : inventory(screen), opener(opener) {}

    void onMouseUpAsButton() override;
    /// However the screen goes, a change of scene included, it is no longer showing.
    void onDisable() override;
};

}  // namespace mire
