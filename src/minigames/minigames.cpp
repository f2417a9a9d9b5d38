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
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"
// Desert, power
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"
// Desert, defence
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"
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
    // Mountain, power
    // Mountain, defence
    // Mountain, health
    // Mountain, special
    // Desert, speed
    Scenes::define("DesertSpeed", buildDesertSpeed);
    // Desert, power
    Scenes::define("DesertPower", buildDesertPower);
    // Desert, defence
    Scenes::define("DesertDefence", buildDesertDefence);
    // Desert, health
    // Desert, special
    // Swamp, speed
    // Swamp, power
    // Swamp, defence
    // Swamp, health
    // Swamp, special
}

}  // namespace mire
