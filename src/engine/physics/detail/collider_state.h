#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/detail/fixtures.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/rigidbody.h"

namespace mire::detail {

/// What the physics module keeps for a collider. A change only leaves a note here; `ColliderIndex::refresh` acts on it.
struct ColliderState {
    ColliderState(Collider& owner, bool isClickOnly);
    ~ColliderState();

    static ColliderState& of(const Collider& collider) { return *collider.state_; }

    /// In world space, as it lies now.
    const Shape& shape();
    /// Its shape, its place or its being in the world may have changed.
    void invalidate();
    /// So may the body that it belongs to.
    void invalidateBody();

    /// Works out `body` and `present` anew. False if they may change again without notice.
    bool settle();
    bool isSolid() const { return present && !collider.isTrigger(); }
    /// Whether it sets off triggers, or as a trigger is set off by what stands still.
    bool isMobile() const { return moved || (body && body->type != BodyType::fixed); }
    PhysicsMaterial material() const;

    Collider& collider;
    const bool clickOnly;
    bool awake = false;
    /// Casts and contacts can meet it.
    bool present = false;
    /// Its transform was written while it was present.
    bool moved = false;
    Ref<Rigidbody> body;
    std::vector<Ref<Collider>> ignored;

    // The index's notes
    int proxy = -1;
    bool queued = false;
    bool changedSinceStep = false;

    Fixtures fixtures{*this};

private:
    Shape shape_;
    bool shapeStale_ = true, bodyStale_ = true;
};

}  // namespace mire::detail
