#pragma once

#include "engine/scene.h"

namespace mire {

class WorldMap;

/// Adds all of the map that is only to be looked at: the ground, what drifts over it, plants, buildings, hedges,
/// bridges and ladders. None of it takes a per-frame step, and it is culled in chunks.
void addScenery(Scene& scene, const WorldMap& map);

}  // namespace mire
