#pragma once

#include <map>
#include <tuple>

#include "engine/physics/detail/collider_index.h"

namespace mire::detail {

/// Which colliders touch, pair by pair. Behaviours are told how that differs from the step before, so it does not
/// matter how many pieces a collider has, nor whether they were rebuilt in between.
class Contacts {
public:
    /// How two solids met, as the first of them sees it.
    struct Impact {
        Vec2 point, normal, relativeVelocity;

        Impact reversed() const { return {point, -normal, -relativeVelocity}; }
    };

    /// Whether the layer table and the ignored pairs let the two meet.
    static bool mayMeet(const ColliderState& a, const ColliderState& b);

    void beginStep();
    /// True the first time that a step reports the pair.
    bool reportSolid(Collider& a, Collider& b, const Impact& impact);
    /// After the step: looks again at the overlaps of the colliders that changed.
    void findTriggers(ColliderIndex& index);
    /// Calls the behaviours, pair by pair in the order of the colliders' creation.
    void deliver();

    bool areTouching(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        Ref<Collider> older, newer;
        bool trigger = false;
        bool touching = false;
        bool entered = false;  ///< behaviours have been told that it began
        Impact impact;
    };
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    static Key keyOf(const Collider& a, const Collider& b, bool trigger);
    Pair& pairOf(Collider& a, Collider& b, bool trigger);
    static void announce(Pair& pair);

    std::map<Key, Pair> pairs_;
};

}  // namespace mire::detail
