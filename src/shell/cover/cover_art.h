#pragma once

#include "engine/template.h"

namespace mire {

inline constexpr Color kCoverColor = Color::hex(0x2c6f86);

/// The patterned sheet that hides the view, but for where a `SpriteMask` below `root` leaves a hole.
void addCoverSheet(Object& root);
/// A cover with its holes, loading label and tip, run by a `TransitionObject`.
Template transitionTemplate();

}  // namespace mire
