#pragma once

#include "engine/scene.h"

namespace mire {

class WorldMap;

/// Adds all of the map that the duck deals with: people, doors, finds, coins, caves, sink holes and their exits.
void addThings(Scene& scene, const WorldMap& map);

}  // namespace mire
