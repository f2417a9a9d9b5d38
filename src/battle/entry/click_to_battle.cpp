/*
 * A press asks for the scene change first; if that is refused nothing else changes, so the NPC,
 * the mallard flag and the run are set only for a battle that will load.
 */
#include "battle/entry/click_to_battle.h"

#include "core/overworld_globals.h"

namespace mire {

void ClickToBattle::onMouseDown() {
    if (!Transition::TransitionToScene(Transition::Type::BATTLE_ZOOM, transitionType, targetScene)) return;

    OverworldGlobals::currentNPCBattle = OverworldGlobals::selectedNPCBattle;
    Battle::mallard = mallard;
    Battle::endRun();
    if (!mallard) return;

    OverworldGlobals::currentCoinPrize = 0;
    OverworldGlobals::justWonCoins = false;
    beginRun(mallardBattles);
}

}  // namespace mire
