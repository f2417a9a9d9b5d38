#include "app/catalogue.h"

#include "battle/scenes/battle_scenes.h"
#include "debug/cheats.h"
#include "debug/debug_scenes.h"
#include "look/designer/designer.h"
#include "menus/menus.h"
#include "menus/start/start_scenes.h"
#include "minigames/minigames.h"
#include "overworld/buildings/buildings.h"
#include "overworld/overworld_scene.h"
#include "training/training.h"

namespace mire {

void defineGame() {
    // One line for each folder that has scenes.
    defineMenus();
    defineDesigner();
    defineTraining();
    defineMiniGames();
    defineBattles();
    defineBuildings();
    defineOverworld();
    defineDebugScenes();

    // The way into the debug tools lies on a screen that cannot know of them.
    Scenes::define("TitleScreen", [](Scene& scene) {
        buildTitleScreen(scene);
        scene.add("debugCode").with<DebugCheatCode>();
    });
}

}  // namespace mire
