#pragma once

#include "shell/widgets/button.h"

namespace mire {

/// An on-screen control. It acts as it is pressed, with no click, and again when it is let go, wherever that is.
Object& addHoldButton(Object& parent, std::string name, Vec3 position, const ButtonStyle& style,
                      Behaviour::Action onPress, Behaviour::Action onRelease = {});

}  // namespace mire
