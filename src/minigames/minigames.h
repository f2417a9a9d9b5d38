#pragma once

namespace mire {

/// Defines the scenes of the 25 mini-games.
void defineMiniGames();

}  // namespace mire
