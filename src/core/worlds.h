#pragma once

namespace mire {

/// In the order of the road. The number is what a save holds.
enum class Worlds { FARM, FOREST, MOUNTAINS, DESERT, SWAMP, CITY };
inline constexpr int kWorldCount = 6;

/// The areas of the overworld.
enum class Locations { MAIN_WORLD, UNDERGROUND_DESERT, UNDERGROUND_CITY };

}  // namespace mire
