#include "training/training.h"

#include "training/coin_gui.h"

namespace mire {

void defineTraining() { Resources::define("CoinCollectFX", coinCollectTemplate()); }

}  // namespace mire
