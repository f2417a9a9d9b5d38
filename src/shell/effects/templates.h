#pragma once

#include "engine/template.h"

/// Effects that the games share. Each is drawn just in front of where it is put, and removes itself. Scale the copy to
/// resize it. All but `pop` play on while the game is paused, since many mark the hit that stops it.
///
///     instantiate(Effects::hitSpark(), contactPoint).scaled(0.7f);
namespace mire::Effects {

/// A ring that grows to 2 across: a ball or a bubble bursts.
Template pop(Color tint = {});
/// A fireball about 3 across with sparks and smoke; silent.
Template explosion();
/// An explosion with flying shards and the sound of a bomb.
Template bombBlast();
/// A flash with flying sparks and stars, about 2 across.
Template hitSpark();
/// Low clouds that roll out to both sides of a landing.
Template dustPuff(Color tint = Color::hex(0xf3e6c8));
/// Drops thrown up from a surface.
Template splash(Color tint = Color::hex(0x8fd8f7));
/// Feathers knocked off a duck of that colour.
Template feathers(Color tint = Color::hex(0xffd23e));
/// A fountain of coloured paper, about 4 high.
Template confetti();

/// One sparkle of a `GlimmerFX`. It lasts as long as the shiny object.
Template glimmer();

}  // namespace mire::Effects
