#pragma once

#include "engine/behaviour.h"
#include "menus/inventory/inventory_screen.h"

namespace mire {

class Animator;
class BattleDuck;
class ParticleEmitter;

/// The card that opens a battle with time stopped: it shows the opponent's gear, and lets the player change their own.
class NewEnemyApproaching : public Behaviour, public InventoryOpener {
public:
    /// Shown as the fight begins.
    Ref<Object> ready;
    Ref<BattleDuck> player, enemy;
    Ref<ParticleEmitter> bg, bg2;
    /// Draws the card's two halves apart.
    Ref<Animator> curtain;

    void StartGame();
    void ChangeEquipment();
    void CloseInventory() override;

    void start() override { Time::timeScale = 0; }
    /// Space starts the fight too.
    void update() override;

private:
    void ShowReady();

    bool started_ = false;
};

NewEnemyApproaching& addPreBattleCard(Object& parent);

/// A second panel of the same kind, for trying out gear. It gives items away, so no scene of the game has one.
class BattleCanvas : public Behaviour, public InventoryOpener {
public:
    Ref<Object> inspect, hpPanel;

    void changeItem();
    void StartGame();
    void CloseInventory() override;
};

BattleCanvas& addBattleCanvas(Object& parent);

}  // namespace mire
