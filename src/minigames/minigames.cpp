#include "minigames/minigames.h"

#include "engine/scene.h"

// clang-format off
// Farm, speed
#include "minigames/farm_forest/farm_speed/farm_speed.h"
// Farm, power
#include "minigames/farm_forest/farm_power/farm_power.h"
// Farm, defence
// Farm, health
#include "minigames/farm_forest/farm_health/farm_health.h"
// Farm, special
#include "minigames/farm_forest/farm_special/farm_special.h"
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
// Swamp, defence
// Swamp, health
// Swamp, special
// clang-format on

namespace mire {

void defineMiniGames() {
    // Farm, speed
    Scenes::define("FarmSpeed", buildFarmSpeed);
    // Farm, power
    Scenes::define("FarmPower", buildFarmPower);
    // Farm, defence
    // Farm, health
    Scenes::define("FarmHealth", buildFarmHealth);
    // Farm, special
    Scenes::define("FarmSpecial", buildFarmSpecial);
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
    // Swamp, defence
    // Swamp, health
    // Swamp, special
}

}  // namespace mire
