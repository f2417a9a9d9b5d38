#pragma once

#include "battle/entry/tournaments.h"
#include "shell/transition.h"

namespace mire {

/// An NPC's battle button. The NPC has already put itself in the `Battle` hand-off; the mallard brings its whole gang.
class ClickToBattle : public RunStarter {
public:
    std::string targetScene = "Battle";
    /// The uncover.
    Transition::Type transitionType = Transition::Type::BATTLE_ZOOM;
    /// The speaker is the mallard.
    bool mallard = false;
    std::vector<TournamentBattle> mallardBattles = mallardRun();

    void onMouseDown() override;
};

}  // namespace mire
