/*
 * Pairs each building's scene name with the function that builds it.
 */
#include "overworld/buildings/buildings.h"

#include "engine/scene.h"

namespace mire {

void defineBuildings() {
    Scenes::define("Shop", buildShop);
    Scenes::define("Salon", buildSalon);
    Scenes::define("WonderWheel", buildWonderWheel);
}

}  // namespace mire
