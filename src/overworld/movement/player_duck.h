#pragma once

#include "engine/scene.h"

namespace mire {

class CameraLinks;

/// Adds "Duck", the player's own with its mover, and gives `links` the duck and its bounce.
void addPlayerDuck(Scene& scene, CameraLinks& links);

}  // namespace mire
