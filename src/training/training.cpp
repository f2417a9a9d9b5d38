/*
 * Stores three scene builders under their names without running them, whereas the coin effect's
 * template is built during the call itself.
 */
#include "training/training.h"

#include "engine/scene.h"
#include "training/coin_gui.h"
#include "training/dojo/grand_dojo.h"
#include "training/dojo/world_dojo.h"
#include "training/online/arena.h"

namespace mire {

void defineTraining() {
    Resources::define("CoinCollectFX", coinCollectTemplate());
    Scenes::define("Training", buildWorldDojo);
    Scenes::define("GrandDojo", buildGrandDojo);
    Scenes::define("Arena", buildArena);
}

}  // namespace mire
