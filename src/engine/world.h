#pragma once

#include <exception>
#include <typeindex>
#include <unordered_map>

#include "engine/behaviour.h"
#include "engine/scheduler.h"

namespace mire {

/// A type's name as it is written in the source, for error messages.
std::string typeName(const std::type_info& type);

/// Owns every object and delivers the callbacks. Internal to the engine: game code uses "engine/scene.h".
///
/// Nothing is freed outside `destroyDoomed`, which is why the engine's own lists can hold plain pointers.
class World {
public:
    static World& get();

    Scheduler scheduler;

    /// Runs game code on behalf of `component`. A failure is logged and goes no further; whatever the code has built
    /// then wakes up.
    template <class Callback>
    void call(const Component& component, Callback&& callback) {
        const std::size_t mark = unbuilt_.size();
        try {
            callback();
        } catch (const std::exception& failure) {
            report(component, failure);
        }
        if (unbuilt_.size() > mark) finishBuilding(mark);
    }
    /// Runs a scene's or a template's builder. Its components wake up when the outermost builder is done.
    void build(const std::function<void()>& builder);

    Object& createObject(std::string name, Vec3 localPosition, Object* parent);
    void addComponent(Component& component, Object::Phases phases);
    void scheduleStart(Component& component);
    void destroy(Object& object, float delay);
    void remove(Component& component);

    // The steps of a frame. Each callback step ends by starting the behaviours that it made.
    void startNewBehaviours();
    void fixedUpdate() { run(fixedUpdates_, &Behaviour::fixedUpdate); }
    void update() { run(updates_, &Behaviour::update); }
    void animationUpdate() { run(animationUpdates_, &Behaviour::animationUpdate); }
    void lateUpdate() { run(lateUpdates_, &Behaviour::lateUpdate); }
    void destroyDoomed();

    /// Destroys all that does not survive a scene load, or everything.
    void clear(bool keepPersistent);

    /// In order of creation.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// The first `limit` components on active objects whose class passes `matches`, in order of creation.
    std::vector<Component*> search(bool (*matches)(Component&), std::size_t limit) const;

private:
    static void report(const Component& component, const std::exception& failure);
    void finishBuilding(std::size_t mark);
    void run(const std::vector<Behaviour*>& behaviours, void (Behaviour::*callback)());
    void kill(Object& object);
    void kill(Component& component);
    void freeDead();

    struct DelayedDestruction {
        Ref<Object> object;
        Wait wait;
    };

    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::type_index, std::vector<Component*>> byClass_;
    std::vector<Behaviour*> fixedUpdates_, updates_, animationUpdates_, lateUpdates_;
    std::vector<Ref<Component>> unbuilt_;
    std::vector<Ref<Behaviour>> unstarted_;
    std::vector<DelayedDestruction> delayed_;
    std::vector<Object*> doomed_;
    std::vector<Component*> removed_, dead_;
    int buildDepth_ = 0;
};

}  // namespace mire
