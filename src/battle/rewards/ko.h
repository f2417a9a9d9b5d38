#pragma once

#include "engine/behaviour.h"
#include "shell/transition.h"

namespace mire {

class BattleDuck;

/// The hat that the first win of the City's tournament brings.
inline constexpr int kCrownHatId = 30;

/// The screen that a knock-out switches on. After a pause it records the outcome, pays the prizes and moves on: to the
/// run's next opponent, the ending or the overworld.
class KO : public Behaviour {
public:
    /// Seconds of real time before it acts.
    float delay = 3;
    Transition::Type transitionIn = Transition::Type::BATTLE_ZOOM, transitionOut = Transition::Type::CIRCLE_ZOOM;
    Ref<BattleDuck> player;
    /// One of them is shown.
    Ref<Object> victory, defeat;

    /// Marks the current world's tournament as won.
    static void WinTournament();

    void start() override;
    void update() override;

private:
    void moveOn(bool won);
};

/// The inactive screen.
KO& addKoScreen(Object& parent, BattleDuck& player);

}  // namespace mire
