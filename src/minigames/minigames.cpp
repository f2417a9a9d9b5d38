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
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"
// Mountain, special
#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"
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
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"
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
    Scenes::define("MountainHealth", buildMountainHealth);
    // Mountain, special
    Scenes::define("MountainSpecial", buildMountainSpecial);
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
    Scenes::define("SwampSpecial", buildSwampSpecial);
}

}  // namespace mire
