#include "minigames/minigames.h"

#include "engine/scene.h"

// clang-format off
// Farm, speed
#include "minigames/farm_forest/farm_speed/farm_speed.h"
// Farm, power
#include "minigames/farm_forest/farm_power/farm_power.h"
// Farm, defence
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"
// Farm, health
#include "minigames/farm_forest/farm_health/farm_health.h"
// Farm, special
#include "minigames/farm_forest/farm_special/farm_special.h"
// Forest, speed
#include "minigames/farm_forest/forest_speed/forest_speed.h"
// Forest, power
#include "minigames/farm_forest/forest_power/forest_power.h"
// Forest, defence
#include "minigames/farm_forest/forest_defence/forest_defence.h"
// Forest, health
#include "minigames/farm_forest/forest_health/forest_health.h"
// Forest, special
#include "minigames/farm_forest/forest_special/forest_special.h"
// Mountain, speed
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"
// Mountain, power
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"
// Mountain, defence
#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"
// Mountain, health
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"
// Mountain, special
#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"
// Desert, speed
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"
// Desert, power
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"
// Desert, defence
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"
// Desert, health
#include "minigames/mountain_desert_swamp/desert_health/desert_health.h"
// Desert, special
#include "minigames/mountain_desert_swamp/desert_special/desert_special.h"
// Swamp, speed
#include "minigames/mountain_desert_swamp/swamp_speed/swamp_speed.h"
// Swamp, power
#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"
// Swamp, defence
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"
// Swamp, health
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"
// Swamp, special
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"
// clang-format on

namespace mire {

void defineMiniGames() {
    // Farm, speed
    Scenes::define("FarmSpeed", buildFarmSpeed);
    // Farm, power
    Scenes::define("FarmPower", buildFarmPower);
    // Farm, defence
    Scenes::define("RadiZozider", buildRadiZozider);
    // Farm, health
    Scenes::define("FarmHealth", buildFarmHealth);
    // Farm, special
    Scenes::define("FarmSpecial", buildFarmSpecial);
    // Forest, speed
    Scenes::define("ForestSpeed", buildForestSpeed);
    // Forest, power
    Scenes::define("ForestPower", buildForestPower);
    // Forest, defence
    Scenes::define("ForestDefence", buildForestDefence);
    // Forest, health
    Scenes::define("ForestHealth", buildForestHealth);
    // Forest, special
    Scenes::define("ForestSpecial", buildForestSpecial);
    // Mountain, speed
    Scenes::define("MountainSpeed", buildMountainSpeed);
    // Mountain, power
    Scenes::define("MountainPower", buildMountainPower);
    // Mountain, defence
    Scenes::define("MountainDefence", buildMountainDefence);
    // Mountain, health
    Scenes::define("MountainHealth", buildMountainHealth);
    // Mountain, special
    Scenes::define("MountainSpecial", buildMountainSpecial);
    // Desert, speed
    Scenes::define("DesertSpeed", buildDesertSpeed);
    // Desert, power
    Scenes::define("DesertPower", buildDesertPower);
    // Desert, defence
    Scenes::define("DesertDefence", buildDesertDefence);
    // Desert, health
    Scenes::define("DesertHealth", buildDesertHealth);
    // Desert, special
    Scenes::define("DesertSpecial", buildDesertSpecial);
    // Swamp, speed
    Scenes::define("SwampSpeed", buildSwampSpeed);
    // Swamp, power
    Scenes::define("SwampPower", buildSwampPower);
    // Swamp, defence
    Scenes::define("SwampDefence", buildSwampDefence);
    // Swamp, health
    Scenes::define("SwampHealth", buildSwampHealth);
    // Swamp, special
    Scenes::define("SwampSpecial", buildSwampSpecial);
}

}  // namespace mire
