#include "training/training.h"

#include "engine/scene.h"
#include "training/coin_gui.h"
#include "training/dojo/world_dojo.h"

namespace mire {

void defineTraining() {
    Resources::define("CoinCollectFX", coinCollectTemplate());
    Scenes::define("Training", buildWorldDojo);
}

}  // namespace mire
