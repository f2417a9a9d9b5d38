#pragma once

#include "engine/component.h"

namespace mire {

/// Makes a belt of its object's solid colliders: it carries the dynamic bodies that touch it, even slippery ones.
class SurfaceEffector : public Component {
public:
    /// Units a second, clockwise round the collider: to the right on top of it.
    float speed;
    /// The share of the gap between a body's speed and the belt's that each step closes, 0 to 1. Friction adds to it.
    float grip;

    explicit SurfaceEffector(float beltSpeed = 1, float beltGrip = 0.1f) : speed(beltSpeed), grip(beltGrip) {}
};

}  // namespace mire
