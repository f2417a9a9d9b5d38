#pragma once

#include "engine/behaviour.h"

namespace mire {

/// Row by row, from the top.
enum class Anchor { topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

/// The object on that corner or edge of the view, in the loaded scene's head-up display. What is added to it stays
/// there, in front of the world and 10 units to the view's height, whatever the window's shape and the camera's zoom.
/// The view is 13.3 to 23.3 units wide.
///
///     addPauseButton(hud(Anchor::topRight), {-kCornerInset, -kCornerInset});
Object& hud(Anchor anchor = Anchor::centre);

/// The orthographic size at which the HUD, pop-ups and the cover have a scale of 1.
inline constexpr float kInterfaceHalfHeight = 5;
/// A size that covers the widest view at that scale.
inline constexpr Vec2 kWholeView{24, 10.4f};
/// Scales a child of the camera in x and y so that it looks the same at any zoom.
void scaleWithCamera(Object& object);

}  // namespace mire
