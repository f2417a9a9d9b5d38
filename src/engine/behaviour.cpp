/*
 * Turns delayed calls and routines into tasks of the world's one scheduler. Invokes are wrapped in
 * small coroutines that wait and then run the action, so they travel the same path as routines.
 * The two kinds are tagged apart, which lets one be stopped for a behaviour without touching the
 * other.
 */
#include "engine/behaviour.h"

#include "engine/world.h"

namespace mire {
namespace {

using Kind = Scheduler::Kind;

Scheduler& scheduler() { return World::get().scheduler; }

// Both parameters are taken by value: the coroutine outlives the call that made it and must own
// its action across the wait.
Routine callAfter(Wait wait, Behaviour::Action action) {
    co_await std::move(wait);
    action();
}

// Due times are added up rather than measured from each call, so the rhythm does not drift with the frames.
Routine callRepeatedly(float delay, float interval, Behaviour::Action action) {
    for (double due = Time::time() + delay;; due += interval) {
        // With a delay of 1 and an interval of 0.5 from time 0, a call that lands at 1.02 waits
        // only 0.48 for the one due at 1.5.
        co_await seconds(static_cast<float>(due - Time::time()));
        action();
    }
}

}  // namespace

TaskId Behaviour::startRoutine(Routine routine) {
    if (!object().activeInHierarchy()) return TaskId::none;
    hasRoutines_ = true;
    return scheduler().start(*this, Kind::routine, std::move(routine));
}

void Behaviour::stopAllRoutines() {
    // The flag spares the scheduler a search when no routine was started since the last stop, as
    // on many deactivations.
    if (std::exchange(hasRoutines_, false)) scheduler().stopAll(*this, Kind::routine);
}

TaskId Behaviour::invoke(float delay, Action action) {
    return scheduler().start(*this, Kind::call, callAfter(seconds(delay), std::move(action)));
}

TaskId Behaviour::invokeRealtime(float delay, Action action) {
    return scheduler().start(*this, Kind::call, callAfter(realSeconds(delay), std::move(action)));
}

TaskId Behaviour::invokeRepeating(float delay, float interval, Action action) {
    return scheduler().start(*this, Kind::call, callRepeatedly(delay, interval, std::move(action)));
}

void Behaviour::cancelInvokes() { scheduler().stopAll(*this, Kind::call); }

void Behaviour::stop(TaskId task) { scheduler().stop(task); }

bool Behaviour::isRunning(TaskId task) const { return scheduler().isRunning(task); }

void Behaviour::receive(std::string name, std::function<void(const Message&)> handler) {
    receivers_.push_back({std::move(name), std::move(handler)});
}

void Behaviour::receive(std::string name, Action handler) {
    receive(std::move(name), [handler = std::move(handler)](const Message&) { handler(); });
}

}  // namespace mire
