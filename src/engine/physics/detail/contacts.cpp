/*
 * Turns the touches of each step into enter, stay and exit callbacks. The order is `beginStep`,
 * `reportSolid` for pairs that the solver meets, `findTriggers` for overlaps with triggers, then
 * `deliver`. All work on one map of pairs, in which `touching` is the latest finding and `entered`
 * remembers what behaviours were told.
 */
#include "engine/physics/detail/contacts.h"

#include <utility>

#include "engine/behaviour.h"
#include "engine/physics/detail/simulation.h"

namespace mire::detail {
namespace {

/// The callbacks for one stage of a contact.
struct Stage {
    void (Behaviour::*onCollision)(const Collision&);
    void (Behaviour::*onTrigger)(Collider&);
};
constexpr Stage kEnter{&Behaviour::onCollisionEnter, &Behaviour::onTriggerEnter};
constexpr Stage kStay{&Behaviour::onCollisionStay, &Behaviour::onTriggerStay};
constexpr Stage kExit{&Behaviour::onCollisionExit, &Behaviour::onTriggerExit};

bool isInPlay(const Collider& collider) { return collider.isLive() && !collider.object().isDoomed(); }

// Once one behaviour of this side has used the other collider up, the rest are not told: they would pay for it again.
// If the other side did that to itself, they are: a bomb that bursts must still hurt.
void tell(Collider& own, Collider& other, bool trigger, const Stage& stage, const Contacts::Impact& impact) {
    const bool wasInPlay = isInPlay(other);
    const Collision collision{other, other.object(), own, impact.point, impact.normal, impact.relativeVelocity};
    const std::function<void(Behaviour&)> call = [&](Behaviour& behaviour) {
        // Where `other` was out of play from the start, as in the exit of a disabled collider,
        // nobody is skipped.
        if (wasInPlay && !isInPlay(other)) return;
        trigger ? (behaviour.*stage.onTrigger)(other) : (behaviour.*stage.onCollision)(collision);
    };
    const Ref<Rigidbody> body = ColliderState::of(own).body;
    own.object().notify(call);
    if (body && &body->object() != &own.object()) body->object().notify(call);
}

}  // namespace

bool Contacts::mayMeet(const ColliderState& a, const ColliderState& b) {
    return Simulation::get().layers().meets[a.collider.object().layer()].contains(b.collider.object().layer()) &&
           std::ranges::find(a.ignored, &b.collider, &Ref<Collider>::get) == a.ignored.end();
}

Contacts::Key Contacts::keyOf(const Collider& a, const Collider& b, bool trigger) {
    // Ids 9 and 4 give 4, 9 in either order. As `trigger` is in the key, a pair that turns from
    // solid to trigger is a new entry: the old one exits and the new one enters.
    return {std::min(a.id(), b.id()), std::max(a.id(), b.id()), trigger};
}

Contacts::Pair& Contacts::pairOf(Collider& a, Collider& b, bool trigger) {
    const bool inOrder = a.id() < b.id();
    return pairs_.try_emplace(keyOf(a, b, trigger), Pair{inOrder ? a : b, inOrder ? b : a, trigger}).first->second;
}

void Contacts::beginStep() {
    // `findTriggers` and `deliver` follow both references untested, so pairs with a freed collider
    // go first, without an exit.
    std::erase_if(pairs_, [](const auto& entry) { return !entry.second.older || !entry.second.newer; });
    for (auto& [key, pair] : pairs_) {
        // Solid pairs must be reported again each step; trigger pairs hold until a collider
        // changes or the two may no longer meet.
        if (!pair.trigger) pair.touching = false;
    }
}

bool Contacts::reportSolid(Collider& a, Collider& b, const Impact& impact) {
    Pair& pair = pairOf(a, b, false);
    if (std::exchange(pair.touching, true)) return false;
    // Kept as the older one sees it: reported from 9 against 4, a normal of (0, 1) is stored as
    // (0, -1).
    pair.impact = a.id() < b.id() ? impact : impact.reversed();
    return true;
}

void Contacts::findTriggers(ColliderIndex& index) {
    // Sets `changedSinceStep`, which the loop below reads.
    index.refresh();
    for (auto& [key, pair] : pairs_) {
        const ColliderState &a = ColliderState::of(*pair.older), &b = ColliderState::of(*pair.newer);
        if (pair.trigger && (a.changedSinceStep || b.changedSinceStep || !mayMeet(a, b))) pair.touching = false;
    }
    index.forEachChanged([&](ColliderState& a) {
        if (!a.present) return;
        index.forEachIn(a.shape().bounds, [&](ColliderState& b) {
            if (&a == &b || (a.body && a.body == b.body) || (a.isSolid() && b.isSolid())) return;
            // With ids 4 and 9 both changed, the visit from 9 skips the pair and the visit from 4
            // tests it.
            if (b.changedSinceStep && b.collider.id() < a.collider.id()) return;  // tested from b's side
            if (!(a.isMobile() || b.isMobile()) || !mayMeet(a, b) || !a.shape().overlaps(b.shape())) return;
            pairOf(a.collider, b.collider, true).touching = true;
        });
    });
}

// Handlers free nothing and add no pair, so the map holds still.
void Contacts::deliver() {
    for (auto& [key, pair] : pairs_) announce(pair);
    std::erase_if(pairs_, [](const auto& entry) { return !entry.second.touching; });
}

void Contacts::announce(Pair& pair) {
    Collider &a = *pair.older, &b = *pair.newer;
    if (a.object().isDoomed() || b.object().isDoomed()) return;
    // An exit needs an enter that was told, but not live colliders, so switching one off still
    // brings it.
    if (pair.touching ? !a.isLive() || !b.isLive() : !pair.entered) return;
    // Steps of touch, touch, apart give enter, stay, exit.
    const Stage& stage = !pair.touching ? kExit : std::exchange(pair.entered, true) ? kStay : kEnter;
    tell(a, b, pair.trigger, stage, pair.impact);
    tell(b, a, pair.trigger, stage, pair.impact.reversed());
}

bool Contacts::areTouching(const Collider& a, const Collider& b) const {
    const auto pair = pairs_.find(keyOf(a, b, a.isTrigger() || b.isTrigger()));
    return pair != pairs_.end() && pair->second.touching;
}

}  // namespace mire::detail
