#pragma once

#include <optional>

#include "look/animation_avatar.h"
#include "look/animation_control.h"

namespace mire {

using Facing = AnimationAvatarNoXML::Direction;

/// The overworld's state for a duck that stands still, facing that way.
const char* standingState(Facing facing);

/// The height of a bare duck at scale 1. Its origin is on the ground between its feet.
inline constexpr float kDuckHeight = 2.35f;

struct DuckOptions {
    /// None for the player's own duck.
    std::optional<DuckLook> look;
    Facing facing = Facing::right;
    /// A state of "animations/duck.toml" or of `clips`; empty to stand, facing that way.
    std::string state;
    /// One more file of states, for a scene's own moves.
    std::string clips;
    bool overworld = false;
    bool shadow = true;
    /// Moves and blinks on while the game is paused.
    bool unscaledTime = false;
};

/// Makes `object` a duck: gives it an `AnimationAvatarNoXML`, an `AnimationControl` and the rig, whose parts are bound
/// and dressed at once.
///
///     AnimationAvatarNoXML& duck = makeDuck(scene.add("player", {-4, -2.5f}).scaled(0.8f), {.state = "run_side"});
///
/// The rig, for animation tracks, in the order of drawing:
///
///     mirror / rig (the Animator) / foot_under, foot_top, torso
///     torso / wing_under, body, texture, shine, costume, tail, head, weapon, bullet, wing_top
///     head / cheek, eye_bottom, eye_top, eye_hurt, hair, hat, beak
///
/// The mirror must be the first child, so make the duck before adding others. "shadow" is the mirror's sibling.
AnimationAvatarNoXML& makeDuck(Object& object, const DuckOptions& options = {});

}  // namespace mire
