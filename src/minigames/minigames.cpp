#include "minigames/minigames.h"

#include "engine/scene.h"

// clang-format off
// Farm, speed
// Farm, power
#include "minigames/farm_forest/farm_power/farm_power.h"
// Farm, defence
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"
// Farm, health
// Farm, special
// Forest, speed
// Forest, power
// Forest, defence
#include "minigames/farm_forest/forest_defence/forest_defence.h"
// Forest, health
// Forest, special
#include "minigames/farm_forest/forest_special/forest_special.h"
// Mountain, speed
// Mountain, power
// Mountain, defence
// Mountain, health
// Mountain, special
// Desert, speed
// Desert, power
// Desert, defence
// Desert, health
// Desert, special
// Swamp, speed
// Swamp, power
// Swamp, defence
// Swamp, health
// Swamp, special
// clang-format on

namespace mire {

void defineMiniGames() {
    // Farm, speed
    // Farm, power
    Scenes::define("FarmPower", buildFarmPower);
    // Farm, defence
    Scenes::define("RadiZozider", buildRadiZozider);
    // Farm, health
    // Farm, special
    // Forest, speed
    // Forest, power
    // Forest, defence
    Scenes::define("ForestDefence", buildForestDefence);
    // Forest, health
    // Forest, special
    Scenes::define("ForestSpecial", buildForestSpecial);
    // Mountain, speed
    // Mountain, power
    // Mountain, defence
    // Mountain, health
    // Mountain, special
    // Desert, speed
    // Desert, power
    // Desert, defence
    // Desert, health
    // Desert, special
    // Swamp, speed
    // Swamp, power
    // Swamp, defence
    // Swamp, health
    // Swamp, special
}

}  // namespace mire
