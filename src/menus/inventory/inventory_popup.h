#pragma once

#include <vector>

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/curve.h"
#include "menus/inventory/inventory_stat.h"

namespace mire {

class AnimationAvatarNoXML;
class GamepadButtonSelector;
class ParticleEmitter;

/// Whether the player's duck wears or wields it. A quest item never is.
bool isEquipped(const Inventory::InventoryObject& item);

/// The card of the chosen item on the inventory screen: its stats, and buttons to equip and to upgrade it.
/// Its object stands on the item's slot, in a parent whose origin is the middle of the view.
class InventoryPopup : public Behaviour {
public:
    int itemId = 0;
    Inventory::Types type = Inventory::Types::WEAPON;
    std::shared_ptr<Items::Item> item;
    int upgradeCost = 0;

    bool show = false;
    /// How far it has grown, 0 to 1.
    float i = 0;
    Curve animationCurve = Curve::easeOut();

    Ref<Object> inner, buttons, upgradeButton, fullyUpgradedButton;
    Ref<Sprite> bg;
    Ref<Label> itemName, itemLevel, equipText, upgradeCostText;
    Template stat = inventoryStatTemplate();
    std::vector<Ref<Object>> stats;

    /// The screen's duck, and what puffs up on it as it changes.
    Ref<AnimationAvatarNoXML> duck;
    Ref<ParticleEmitter> costumeParticles, hatParticles, weaponParticles;

    /// Puts it on that slot, with the card to the right of it or to the left.
    void moveBeside(const Object& slot, bool toTheRight);
    void UpdatePopup();
    /// Puts the item on, or takes it off if it is on.
    void Equip();
    /// Buys the next level, if there is one and the player can pay.
    void Upgrade();
    bool isEquipped() const { return item && mire::isEquipped(*item); }

    void update() override;
    void lateUpdate() override;

private:
    void showOwned(const Inventory::InventoryObject& entry);
    void showStats();
};

/// Adds it, hidden, and offers its buttons to `selector`. The caller links the duck and the particles.
InventoryPopup& addInventoryPopup(Object& parent, float z, GamepadButtonSelector& selector);

/// The pop-up's three buttons, which find it above them.
class ClickToCloseInventoryPopup : public Behaviour {
public:
    void onMouseUpAsButton() override;
};

class ClickToEquip : public Behaviour {
public:
    void onMouseUpAsButton() override { object().findInParents<InventoryPopup>()->Equip(); }
};

class ClickToUpgrade : public Behaviour {
public:
    void onMouseUpAsButton() override { object().findInParents<InventoryPopup>()->Upgrade(); }
};

}  // namespace mire
