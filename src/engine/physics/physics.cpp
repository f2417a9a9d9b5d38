/*
 * Answers casts and overlap tests from the simulation's collider index, and edits the rules on
 * which colliders may meet. The single-result queries run the full query and keep its first entry,
 * so the sort order decides what they return. Layer masks and names sit in a table that starts
 * afresh once another scene has loaded, while ignored pairs are kept in the states of the two
 * colliders.
 */
#include "engine/physics/physics.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/physics/detail/simulation.h"

namespace mire::Physics {
namespace {

using detail::ColliderState;
using detail::Simulation;

/// How far a cast without a limit goes: further than any scene reaches.
constexpr float kLongestCast = 100'000;

// An empty list gives a default value: a null reference, or a hit that tests false.
template <class T>
T firstOf(const std::vector<T>& found) {
    return found.empty() ? T{} : found.front();
}

template <class Test>
std::vector<Ref<Collider>> frontToBack(const Rect& area, LayerMask layers, Test passes) {
    std::vector<Ref<Collider>> found;
    Simulation::get().index.forEachIn(area, [&](ColliderState& state) {
        if (layers.contains(state.collider.object().layer()) && passes(state.shape())) found.push_back(state.collider);
    });
    std::ranges::sort(found, [](const auto& a, const auto& b) { return detail::isInFront(*a, *b); });
    return found;
}

}  // namespace

std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    // Written as a negation so that a NaN distance is turned away too; an infinite one passes and
    // is cut to `kLongestCast` below.
    if (!detail::isSane(origin) || !detail::isSane(direction) || !(maxDistance >= 0)) return {};
    const Vec2 unit = direction.normalized();
    const float reach = std::min(maxDistance, kLongestCast);
    std::vector<RaycastHit> hits;
    Simulation::get().index.forEachAlong(origin, origin + unit * reach, [&](ColliderState& state) {
        if (!layers.contains(state.collider.object().layer())) return;
        // Without a direction there is no path to follow, so only a collider that contains the
        // origin may count.
        if (unit == Vec2{} && !state.shape().contains(origin)) return;
        if (const auto hit = state.shape().raycast(origin, unit, reach)) {
            hits.push_back({state.collider, origin + unit * hit->distance, hit->normal, hit->distance});
        }
    });
    // Several colliders around the origin all lie at distance 0; the id settles such ties,
    // whatever order the index visits them in.
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->id()); });
    return hits;
}

RaycastHit raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    return firstOf(raycastAll(origin, direction, maxDistance, layers));
}

RaycastHit linecast(Vec2 from, Vec2 to, LayerMask layers) {
    // The cast ignores the length of its direction, so the reach is passed separately: from (0, 0)
    // to (3, 4) it is 5.
    return raycast(from, to - from, distance(from, to), layers);
}

std::vector<Ref<Collider>> overlapPointAll(Vec2 point, LayerMask layers) {
    if (!detail::isSane(point)) return {};
    return frontToBack({point, point}, layers, [&](const detail::Shape& shape) { return shape.contains(point); });
}

Ref<Collider> overlapPoint(Vec2 point, LayerMask layers) { return firstOf(overlapPointAll(point, layers)); }

std::vector<Ref<Collider>> overlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    if (radius <= 0) return overlapPointAll(centre, layers);
    detail::Shape circle{{centre}, radius};
    circle.finish();
    return frontToBack(circle.bounds, layers, [&](const detail::Shape& shape) { return shape.overlaps(circle); });
}

Ref<Collider> overlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return firstOf(overlapCircleAll(centre, radius, layers));
}

void ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    auto& meets = Simulation::get().layers().meets;
    // `at` throws for a layer outside 0 to 31, before either mask has changed. Both masks are then
    // written, which keeps the relation the same from either side.
    LayerMask &a = meets.at(layerA), &b = meets.at(layerB);
    const auto set = [ignore](LayerMask& mask, int layer) {
        mask.bits = ignore ? mask.bits & LayerMask::except(layer).bits : mask.bits | LayerMask::only(layer).bits;
    };
    set(a, layerB);
    set(b, layerA);
}

void setLayerCollisions(int layer, LayerMask meets) {
    // Layers left out of `meets` are actively ignored, and `layer` itself is among them: with only
    // layer 0 in the mask, layer 2 no longer meets layer 2.
    for (int other = 0; other < detail::LayerTable::kCount; ++other) {
        ignoreLayerCollision(layer, other, !meets.contains(other));
    }
}

// A name used again moves to the new layer, and one layer may have several names.
void nameLayer(int layer, std::string name) { Simulation::get().layers().names[std::move(name)] = layer; }

int layerNamed(std::string_view name) {
    const auto& names = Simulation::get().layers().names;
    const auto found = names.find(name);
    if (found == names.end()) throw std::out_of_range(fmt::format("there is no layer \"{}\"", name));
    return found->second;
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    const auto note = [ignore](ColliderState& state, Collider& other) {
        // Clearing first means that repeated calls leave one entry at most, and that lifting the
        // ban is just not adding it again. Entries of colliders that are gone are dropped on the
        // way.
        std::erase_if(state.ignored, [&](const Ref<Collider>& entry) { return !entry || entry.get() == &other; });
        if (ignore) state.ignored.emplace_back(other);
        state.invalidate();
    };
    note(ColliderState::of(a), b);
    note(ColliderState::of(b), a);
}

}  // namespace mire::Physics
