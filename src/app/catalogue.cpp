#include "app/catalogue.h"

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
}

}  // namespace mire
