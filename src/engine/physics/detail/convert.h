/*
 * Converts vectors to and from Box2D's type, unscaled, so both sides share units.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/math.h"

namespace mire::detail {

inline b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace mire::detail
