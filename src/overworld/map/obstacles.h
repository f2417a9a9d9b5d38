#pragma once

#include "engine/scene.h"

namespace mire {

class WorldMap;

/// Turns the map's rules into what the path search and the duck meet: walls, water, ladders, ledges and levels.
void addObstacles(Scene& scene, const WorldMap& map);

}  // namespace mire
