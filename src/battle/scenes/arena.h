#pragma once

#include "engine/scene.h"

namespace mire {

/// The first six are the worlds'.
enum class Arena { farm, forest, mountains, desert, swamp, city, cave, mine, tournament, cityTournament };

/// Where the coming fight takes place.
Arena currentArena();
/// Its backdrop, platform and ambient effect, and a tournament's crowd.
void addArena(Scene& scene, Arena arena);

}  // namespace mire
