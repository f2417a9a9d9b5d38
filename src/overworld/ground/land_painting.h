#pragma once

#include <vector>

#include "overworld/ground/coat.h"

namespace mire {

class WorldMap;
struct Region;

/// The coats of a region's ground, the furthest first: its plains, its heights with their cliffs, its paths and water.
std::vector<Coat> paintLand(const WorldMap& map, const Region& region);

/// The colour of an outline on that ground or rock.
Color outlineOf(Color color);

}  // namespace mire
