#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

/// Puts the tournament's round, or "ready", on its object's label.
class ShowRoundNumber : public Behaviour {
public:
    void start() override;
};

/// The inactive object that announces the round and then the fight, in the time before the first attack.
Object& addReadySign(Object& parent);

/// A number that leaps from a hit and fades.
Template damageNumber();

/// Leaves the battle when it is pressed. That also ends a tournament or the mallard's run.
class QuitBattle : public Behaviour {
public:
    void onMouseDown() override;
};

/// On the quit button's highlight: down selects the button, up lets go of it, and any gamepad button presses it.
class BattleQuitGamepadSelector : public Behaviour {
public:
    bool selected = false;
    Ref<Object> button;

    void update() override;
};

Object& addQuitButton(Object& parent, Vec3 position);

}  // namespace mire
