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
// Forest, power
// Forest, defence
// Forest, health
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
#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"
// Swamp, defence
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"
// Swamp, health
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"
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
    // Forest, power
    // Forest, defence
    // Forest, health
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
    Scenes::define("SwampPower", buildSwampPower);
    // Swamp, defence
    Scenes::define("SwampDefence", buildSwampDefence);
    // Swamp, health
    Scenes::define("SwampHealth", buildSwampHealth);
    // Swamp, special
}

}  // namespace mire
