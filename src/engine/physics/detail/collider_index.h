#pragma once

#include <functional>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/detail/collider_state.h"

namespace mire::detail {

/// Finds colliders by place. Its work is in proportion to what changes: a collider that keeps still costs nothing.
class ColliderIndex {
public:
    using Visitor = std::function<void(ColliderState&)>;

    void add(ColliderState& state);
    void remove(ColliderState& state);
    /// Has the next `refresh` look at it.
    void enqueue(ColliderState& state);
    /// Catches up with every change. The searches below do so first.
    void refresh();

    /// Visits the present colliders that may overlap `area`.
    void forEachIn(const Rect& area, const Visitor& visit);
    /// Visits the present colliders that the line may cross.
    void forEachAlong(Vec2 from, Vec2 to, const Visitor& visit);
    /// Visits the colliders that have changed since `clearChanges`, present or not.
    void forEachChanged(const Visitor& visit);
    void clearChanges();

    /// They move all the time and are searched once a frame, so a plain list serves them better than the tree.
    const std::vector<ColliderState*>& clickAreas() const { return clickAreas_; }

private:
    void place(ColliderState& state);
    void dropProxy(ColliderState& state);

    b2DynamicTree tree_;
    std::vector<Ref<Collider>> queue_, changed_;
    std::vector<ColliderState*> clickAreas_;
};

/// Whether `a` is nearer the camera than `b`, or as near and newer.
bool isInFront(const Collider& a, const Collider& b);

}  // namespace mire::detail
