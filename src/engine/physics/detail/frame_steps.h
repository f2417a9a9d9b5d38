#pragma once

/// What `Engine` calls. Game code has no use for it.
namespace mire::detail {

/// Begins with an empty world and the default gravity. No collider or body may be left from before.
void resetPhysics();
/// One fixed step, then its contacts.
void stepPhysics();
/// The `onMouse…` callbacks of this frame.
void deliverPointerEvents();

}  // namespace mire::detail
