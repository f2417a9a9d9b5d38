/*
 * Gives the game's window its title and icon.
 */
#pragma once

#include "engine/system/window.h"

namespace mire {

inline const Window::Options kGameWindow{.title = "Mirelund", .icon = "title/icon"};

}  // namespace mire
