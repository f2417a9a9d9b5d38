#pragma once

namespace mire {

/// Defines the scene "Overworld": the whole map, the player's duck and the head-up display.
void defineOverworld();

}  // namespace mire
