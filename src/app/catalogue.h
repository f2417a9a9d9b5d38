#pragma once

namespace mire {

/// The scene that a run begins in.
inline constexpr const char* kStartupScene = "Startup";

/// Defines every scene of the game. Call it once the engine is up.
void defineGame();

}  // namespace mire
