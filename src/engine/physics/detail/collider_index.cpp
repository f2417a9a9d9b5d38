/*
 * Keeps a box tree of the present colliders and searches it by area or line. Changes are only
 * queued; `refresh` settles the queued colliders, moves their boxes and lists them as changed. The
 * searches call it first, so they see the latest state. The queue and the change list hold `Ref`s,
 * so a collider that has been freed is skipped.
 */
#include "engine/physics/detail/collider_index.h"

#include <utility>

#include "engine/physics/detail/convert.h"

namespace mire::detail {
namespace {

b2AABB boxOf(const Rect& rect) { return {toBox2d(rect.min), toBox2d(rect.max)}; }

/// Takes the tree's findings, under the names that it calls.
struct Search {
    const b2DynamicTree& tree;
    const ColliderIndex::Visitor& visit;

    bool QueryCallback(int proxy) {
        visit(*static_cast<ColliderState*>(tree.GetUserData(proxy)));
        return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        QueryCallback(proxy);
        // Handing back the fraction unshortened keeps the ray at full length, so the tree goes on
        // to every box on the line.
        return input.maxFraction;
    }
};

}  // namespace

void ColliderIndex::add(ColliderState& state) { state.clickOnly ? clickAreas_.push_back(&state) : enqueue(state); }

void ColliderIndex::remove(ColliderState& state) {
    if (state.clickOnly) std::erase(clickAreas_, &state);
    dropProxy(state);
}

void ColliderIndex::enqueue(ColliderState& state) {
    if (!std::exchange(state.queued, true)) queue_.emplace_back(state.collider);
}

void ColliderIndex::refresh() {
    std::erase_if(queue_, [this](const Ref<Collider>& collider) {
        if (!collider) return true;
        ColliderState& state = ColliderState::of(*collider);
        // `queued` is still true while `settle` runs, so an `invalidate` of the same collider adds
        // no entry to the list being walked. One that cannot settle stays queued for the next
        // call.
        state.queued = !state.settle();
        place(state);
        if (!std::exchange(state.changedSinceStep, true)) changed_.push_back(collider);
        return !state.queued;
    });
}

void ColliderIndex::place(ColliderState& state) {
    if (!state.present) return dropProxy(state);
    const b2AABB box = boxOf(state.shape().bounds);
    if (state.proxy == b2_nullNode) {
        state.proxy = tree_.CreateProxy(box, &state);
    } else {
        // The tree pads its boxes, so a small move costs little and a search may visit colliders
        // just outside it.
        tree_.MoveProxy(state.proxy, box, {0, 0});
    }
}

void ColliderIndex::dropProxy(ColliderState& state) {
    if (state.proxy != b2_nullNode) tree_.DestroyProxy(std::exchange(state.proxy, b2_nullNode));
}

void ColliderIndex::forEachIn(const Rect& area, const Visitor& visit) {
    refresh();
    Search search{tree_, visit};
    tree_.Query(&search, boxOf(area));
}

void ColliderIndex::forEachAlong(Vec2 from, Vec2 to, const Visitor& visit) {
    // The tree cannot follow a line with no direction.
    if (distance(from, to) < b2_linearSlop) return forEachIn(Rect{from, from}.grown(b2_linearSlop), visit);
    refresh();
    Search search{tree_, visit};
    tree_.RayCast(&search, {toBox2d(from), toBox2d(to), 1});
}

void ColliderIndex::forEachChanged(const Visitor& visit) {
    refresh();
    for (std::size_t i = 0; i < changed_.size(); ++i) {  // a search by the visitor may add to the list
        if (changed_[i]) visit(ColliderState::of(*changed_[i]));
    }
}

void ColliderIndex::clearChanges() {
    for (const Ref<Collider>& collider : changed_) {
        // The flag lets a collider into the list once; left set, it would keep it out of the next
        // list.
        if (collider) ColliderState::of(*collider).changedSinceStep = false;
    }
    changed_.clear();
}

bool isInFront(const Collider& a, const Collider& b) {
    const float depthA = a.object().position().z, depthB = b.object().position().z;
    // At equal depth, id 7 is in front of id 4.
    return depthA != depthB ? depthA < depthB : a.id() > b.id();
}

}  // namespace mire::detail
