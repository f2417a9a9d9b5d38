#pragma once

#include "engine/object.h"

namespace mire {

inline constexpr Vec2 kGearBubbleSize{5.5f, 1.84f};

/// Adds a bubble for each of the opponent's hat, weapon and costume, in a column about `parent`'s origin.
/// Returns how many there are.
int addGearBubbles(Object& parent);

/// `mainColour` for a strength, red for a weakness and grey for neither.
Color GetColor(float protection, Color mainColour);

}  // namespace mire
