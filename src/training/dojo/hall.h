#pragma once

#include "core/worlds.h"

namespace mire {

class Scene;
class Sprite;

/// Where ducks stand in the hall.
inline constexpr float kHallFloorY = -3.9f;

/// An open training hall in a world's landscape and colours. Returns its back wall.
Sprite& addDojoHall(Scene& scene, Worlds world);

}  // namespace mire
