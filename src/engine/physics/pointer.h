#pragma once

#include <optional>
#include <vector>

#include "engine/object.h"

namespace mire {

/// What the mouse, or the first finger, is on. The `onMouse…` callbacks go to the object of the frontmost collider
/// under it, of whatever kind: the smallest z beyond the camera's, and the newest among equals. They come at any time
/// scale.
namespace Pointer {

/// The object under the pointer in this frame, if any.
Ref<Object> hovered();
/// The object that a press at that screen position would go to.
Ref<Object> objectAt(Vec2 pixel);

/// Keeps the press that is under way from `Input`, as a mouse button and as a touch, up to and including its release.
/// The `onMouse…` callbacks still come. For buttons over a game that is played by pressing anywhere.
void claimPress();

/// The active objects that have both a collider and a behaviour switched on, in order of creation.
std::vector<Ref<Object>> clickableObjects();
/// A screen position at which a press goes to `object`; none if it is out of view or wholly shielded.
std::optional<Vec2> pixelOver(const Object& object);

}  // namespace Pointer

/// Gives `object` the callbacks of a press and a release, wherever the pointer is: for gamepad buttons.
void simulateClick(Object& object);

}  // namespace mire
