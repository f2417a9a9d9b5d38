#include "app/catalogue.h"

#include "battle/scenes/battle_scenes.h"
#include "look/designer/designer.h"
#include "menus/menus.h"
#include "minigames/minigames.h"
#include "training/training.h"

namespace mire {

void defineGame() {
    // One line for each folder that has scenes.
    defineMenus();
    defineDesigner();
    defineTraining();
    defineMiniGames();
    defineBattles();
}

}  // namespace mire
