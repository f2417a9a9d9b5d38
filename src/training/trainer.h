#pragma once

#include "core/worlds.h"
#include "look/duck_look.h"

namespace mire {

/// The look of a world's dojo master, who also turns up in its mini-games.
DuckLook trainerLook(Worlds world);

}  // namespace mire
