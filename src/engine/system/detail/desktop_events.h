#pragma once

#include <SDL.h>

namespace mire::detail {

/// Hands an event of the keyboard, the mouse, the touch screen or the focus to `InputFeed`. Others are ignored.
void feedDesktopEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace mire::detail
