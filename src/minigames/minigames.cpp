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
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"
// Mountain, power
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"
// Mountain, defence
#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"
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
    // Forest, power
    // Forest, defence
    // Forest, health
    // Forest, special
    // Mountain, speed
    Scenes::define("MountainSpeed", buildMountainSpeed);
    // Mountain, power
    Scenes::define("MountainPower", buildMountainPower);
    // Mountain, defence
    Scenes::define("MountainDefence", buildMountainDefence);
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
