#pragma once

#include "engine/math.h"

/// What is in front of what. These are distances from the camera, which stands at a world z of -10; the world lies
/// beyond them all, at a z of -7 or more.
namespace mire::Depth {

inline constexpr float kCover = 1;
/// The first open pop-up; each one opened over it comes a step nearer, as far as `kNearestPopUp`.
inline constexpr float kPopUp = 2.4f, kPopUpStep = 0.25f, kNearestPopUp = 1.4f;
inline constexpr float kHud = 2.75f;

/// The HUD and pop-ups are flattened along z by this much, so that a local z of -10 to 10 in the HUD, or of -10 to 0
/// in a pop-up, stays within its band.
inline constexpr float kFlattening = 0.02f;
/// The local z from one layer of a widget to the next: from a panel to what lies on it.
inline constexpr float kLayer = -0.01f;

/// `position`, a layer nearer.
constexpr Vec3 raised(Vec3 position) { return position + Vec3{0, 0, kLayer}; }

}  // namespace mire::Depth
