#pragma once

#include "engine/template.h"

namespace mire {

inline constexpr float kCoinRadius = 0.33f, kBombRadius = 0.43f;

/// The look of the coin and of the bomb, on children that leave the object itself free to move, turn and scale. A game
/// adds the body and the rules that it needs:
///
///     Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger).with<FallingCoin>();
///
/// The coin is named "coin" and tagged "Coin"; it turns and glints.
Template coinTemplate();
/// Named "bomb" and tagged "Bomb"; it throbs and its fuse spits. Set it off with `Effects::bombBlast`.
Template bombTemplate();

}  // namespace mire
