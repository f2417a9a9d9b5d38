/*
 * Owns the objects, wakes and starts their components, runs the frame callbacks and frees what was
 * destroyed. New components wait in `unbuilt_` until their builder or callback ends, and
 * behaviours wait in `unstarted_` until the callback step is over. `destroy` and `remove` only
 * queue; `destroyDoomed` later marks the queued things dead, lets them say farewell and frees
 * them.
 */
#include "engine/world.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log.h"

namespace mire {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It returns null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

World& World::get() {
    static World world;
    return world;
}

void World::report(const Component& component, const std::exception& failure) {
    Log::error("{} on \"{}\": {}", typeName(typeid(component)), component.object().name, failure.what());
}

// A builder that throws is logged, and what it had added so far is still finished. In a nested
// build the depth is still above 0 afterwards, so its components stay listed until the outermost
// builder, whose mark lies before them, finishes them all.
void World::build(const std::function<void()>& builder) {
    const std::size_t mark = unbuilt_.size();
    ++buildDepth_;
    try {
        builder();
    } catch (const std::exception& failure) {
        Log::error("A builder failed: {}", failure.what());
    }
    --buildDepth_;
    finishBuilding(mark);
}

// Only what was added since `mark` is finished: the code further up the stack may still be filling in the rest.
void World::finishBuilding(std::size_t mark) {
    if (buildDepth_ > 0) return;
    // Copied and cut off the list before any `refresh`, so that components added meanwhile start
    // again from `mark` and are not mixed with these.
    const std::vector<Ref<Component>> built(unbuilt_.begin() + mark, unbuilt_.end());
    unbuilt_.resize(mark);
    // All are marked as built before the first is refreshed, so none wakes beside a sibling that
    // still counts as unbuilt.
    for (const Ref<Component>& component : built) {
        if (component) component->built_ = true;
    }
    for (const Ref<Component>& component : built) {
        if (component) component->refresh();
    }
}

Object& World::createObject(std::string name, Vec3 localPosition, Object* parent) {
    Object& object = *objects_.emplace_back(new Object);
    object.name = std::move(name);
    object.setLocalPosition(localPosition);
    if (parent) {
        object.parent_ = parent;
        object.active_ = parent->active_;
        parent->children_.push_back(&object);
        // `kill` does not visit a dead parent twice, so a child made under one, say by a farewell
        // callback, has to be queued by itself.
        if (parent->dead_) destroy(object, 0);
    }
    return object;
}

void World::addComponent(Component& component, Object::Phases phases) {
    byClass_[typeid(component)].push_back(&component);
    unbuilt_.emplace_back(component);
    if (component.object_->dead_) remove(component);

    // The cast is unchecked: phases may be set only for a component that is a `Behaviour`.
    const auto enlist = [&](std::vector<Behaviour*>& list) { list.push_back(static_cast<Behaviour*>(&component)); };
    if (phases.fixedUpdate) enlist(fixedUpdates_);
    if (phases.update) enlist(updates_);
    if (phases.animationUpdate) enlist(animationUpdates_);
    if (phases.lateUpdate) enlist(lateUpdates_);
}

void World::scheduleStart(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour && !behaviour->started_) unstarted_.emplace_back(behaviour);
}

void World::startNewBehaviours() {
    if (!unbuilt_.empty()) finishBuilding(0);  // added from outside any callback
    // A `start` may make further behaviours. They collect in the emptied list and are started by
    // the next round of this same call.
    while (!unstarted_.empty()) {
        std::vector<Ref<Behaviour>> batch = std::exchange(unstarted_, {});
        std::erase(batch, nullptr);
        // Ids put the batch in order of creation, whatever the order in which its members were
        // scheduled.
        std::ranges::sort(batch, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->id(); });
        for (const Ref<Behaviour>& behaviour : batch) {
            // One that is not live is dropped with `started_` still false, so it can be scheduled
            // again. One that is listed twice starts once.
            if (!behaviour->isLive() || std::exchange(behaviour->started_, true)) continue;
            call(*behaviour, [&] { behaviour->start(); });
        }
    }
}

void World::run(const std::vector<Behaviour*>& behaviours, void (Behaviour::*callback)()) {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {  // the list may grow
        Behaviour& behaviour = *behaviours[i];
        // A behaviour added during this loop is reached but has not started, so it sits this step
        // out.
        if (behaviour.live_ && behaviour.started_) call(behaviour, [&] { (behaviour.*callback)(); });
    }
    startNewBehaviours();
}

void World::destroy(Object& object, float delay) {
    // Only a positive delay waits; zero or less queues the object for the next `destroyDoomed`.
    if (delay > 0) return delayed_.push_back({object, seconds(delay)});
    if (!std::exchange(object.doomed_, true)) doomed_.push_back(&object);
}

void World::remove(Component& component) {
    if (!std::exchange(component.removed_, true)) removed_.push_back(&component);
}

void World::destroyDoomed() {
    // An entry leaves when its object is gone, not when its wait is over, so one whose object was
    // destroyed by other means goes too.
    std::erase_if(delayed_, [this](const DelayedDestruction& entry) {
        if (entry.object && entry.wait.isOver()) destroy(*entry.object, 0);
        return !entry.object;
    });
    if (doomed_.empty() && removed_.empty()) return;

    // Farewell callbacks may doom more, and may still use whatever goes in the same frame.
    while (!doomed_.empty() || !removed_.empty()) {
        // The batch is taken out first, because a callback may append to the member list while
        // this loop runs.
        for (Object* object : std::exchange(doomed_, {})) kill(*object);
        for (Component* component : std::exchange(removed_, {})) kill(*component);
    }
    freeDead();
}

void World::kill(Object& object) {
    if (std::exchange(object.dead_, true)) return;
    // Components go before children. The index allows for a list that grows, and the children are
    // copied because a callback may move them; one that now has another parent is spared.
    for (std::size_t i = 0; i < object.components_.size(); ++i) kill(*object.components_[i]);
    for (Object* child : std::vector(object.children_)) {
        if (child->parent_ == &object) kill(*child);
    }
}

void World::kill(Component& component) {
    if (std::exchange(component.dead_, true)) return;
    dead_.push_back(&component);
    component.refresh();
    // A component that never woke gets no `onDestroy`.
    if (component.awake_) call(component, [&] { component.onDestroy(); });
}

// The order matters: `isDead` and `typeid` read through plain pointers, so the callback and class
// lists are swept before the components they point to are freed, and family links are mended
// before the objects go.
void World::freeDead() {
    const auto isDead = [](const auto& entity) { return entity->dead_; };
    for (auto* list : {&fixedUpdates_, &updates_, &animationUpdates_, &lateUpdates_}) std::erase_if(*list, isDead);

    std::vector<std::vector<Component*>*> classes;
    for (const Component* component : dead_) {
        auto* members = &byClass_[typeid(*component)];
        if (std::ranges::find(classes, members) == classes.end()) classes.push_back(members);
    }
    for (auto* members : classes) std::erase_if(*members, isDead);

    for (Component* component : std::exchange(dead_, {})) {
        std::erase_if(component->object_->components_, [&](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& object : objects_) {
        if (!object->dead_) continue;
        if (object->parent_ && !object->parent_->dead_) std::erase(object->parent_->children_, object.get());
        for (Object* child : object->children_) {
            if (!child->dead_) child->parent_ = nullptr;  // moved here by a farewell callback
        }
    }
    std::erase_if(objects_, isDead);
}

// Dooming the roots is enough, since `kill` descends to the children; a child's own persistence
// therefore does not save it. The loop repeats because farewell callbacks may create new roots,
// and ends when a pass finds none to doom.
void World::clear(bool keepPersistent) {
    do {
        destroyDoomed();
        for (const auto& object : objects_) {
            if (!object->parent_ && !(keepPersistent && object->persistent_)) destroy(*object, 0);
        }
    } while (!doomed_.empty());
    scheduler.dropFinished();
}

// One member answers for its whole class, so a search costs a cast per class rather than one per component.
std::vector<Component*> World::search(bool (*matches)(Component&), std::size_t limit) const {
    std::vector<Component*> found;
    for (const auto& [type, members] : byClass_) {
        if (members.empty() || !matches(*members.front())) continue;
        std::size_t taken = 0;
        // The limit holds per class here and overall after the sort. With limit 1 and two classes
        // whose first active members have ids 7 and 3, both are collected, sorted to 3, 7 and cut
        // to 3.
        for (auto member = members.begin(); member != members.end() && taken < limit; ++member) {
            if (!(*member)->object_->active_ || (*member)->dead_) continue;
            found.push_back(*member);
            ++taken;
        }
    }
    std::ranges::sort(found, {}, &Component::id);
    if (found.size() > limit) found.resize(limit);
    return found;
}

}  // namespace mire
