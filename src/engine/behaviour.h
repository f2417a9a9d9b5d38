#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace mire {

class Collider;
struct Collision;

/// Names a running routine or a delayed call, to stop it by.
enum class TaskId : std::uint64_t { none };

/// A component with rules. Override the callbacks that it needs; they are listed in the order of a frame, and within
/// each, behaviours run in the order in which they were added.
class Behaviour : public Component {
public:
    using Action = std::function<void()>;

    /// Once, before any other per-frame callback and before the object is first drawn.
    virtual void start() {}
    /// Before each physics step; never while the time scale is 0.
    virtual void fixedUpdate() {}

    /// Contacts of this object's colliders and, if it has a body, of the colliders that joined it.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    /// The pointer, while this object's collider is the frontmost under it.
    virtual void onMouseEnter() {}
    virtual void onMouseOver() {}
    virtual void onMouseExit() {}
    virtual void onMouseDown() {}
    /// These three go to the object that took the press; `onMouseUpAsButton` only if the release is over it too.
    virtual void onMouseDrag() {}
    virtual void onMouseUpAsButton() {}
    virtual void onMouseUp() {}

    virtual void update() {}
    /// After delayed calls and routines. For the engine's animators and emitters.
    virtual void animationUpdate() {}
    virtual void lateUpdate() {}

    /// Runs `routine` up to its first wait, then once a frame. It ends with this behaviour or when its object is
    /// deactivated, and is not started on an inactive object.
    TaskId startRoutine(Routine routine);
    void stopAllRoutines();

    /// Calls `action` after that much game time, even if the object has been deactivated meanwhile.
    TaskId invoke(float delay, Action action);
    TaskId invokeRealtime(float delay, Action action);
    TaskId invokeRepeating(float delay, float interval, Action action);
    void cancelInvokes();

    /// Stops one routine or delayed call. One that has ended is ignored.
    void stop(TaskId task);
    bool isRunning(TaskId task) const;

protected:
    /// Answers the named message (see `Object::sendMessage`) or animation event. Call it in the constructor.
    void receive(std::string name, std::function<void(const Message&)> handler);
    void receive(std::string name, Action handler);

private:
    friend class Object;
    friend class World;

    void objectDeactivated() final { stopAllRoutines(); }

    struct Receiver {
        std::string name;
        std::function<void(const Message&)> handler;
    };
    std::vector<Receiver> receivers_;
    bool started_ = false;
    bool hasRoutines_ = false;
};

}  // namespace mire
