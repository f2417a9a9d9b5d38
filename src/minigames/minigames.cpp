#include "minigames/minigames.h"

#include "engine/scene.h"

// clang-format off
// Farm, speed
// Farm, power
#include "minigames/farm_forest/farm_power/farm_power.h"
// Farm, defence
// Farm, health
// Farm, special
// Forest, speed
#include "minigames/farm_forest/forest_speed/forest_speed.h"
// Forest, power
#include "minigames/farm_forest/forest_power/forest_power.h"
// Forest, defence
// Forest, health
#include "minigames/farm_forest/forest_health/forest_health.h"
// Forest, special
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
    // Farm, health
    // Farm, special
    // Forest, speed
    Scenes::define("ForestSpeed", buildForestSpeed);
    // Forest, power
    Scenes::define("ForestPower", buildForestPower);
    // Forest, defence
    // Forest, health
    Scenes::define("ForestHealth", buildForestHealth);
    // Forest, special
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
