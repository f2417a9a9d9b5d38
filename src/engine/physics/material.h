#pragma once

namespace mire {

/// How a surface feels. Where two meet, the friction is the geometric mean of theirs and the bounciness the greater.
struct PhysicsMaterial {
    float friction = 0.4f;
    /// The share of its speed that a body keeps in a bounce, 0 to 1.
    float bounciness = 0;

    friend constexpr bool operator==(PhysicsMaterial, PhysicsMaterial) = default;
};

}  // namespace mire
