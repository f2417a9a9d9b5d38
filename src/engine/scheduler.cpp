/*
 * Runs routines on behalf of their owners, once at the start and then at each `run`. A task that
 * ends, is stopped or loses its owner stays in the list until `dropFinished`.
 */
#include "engine/scheduler.h"

#include "engine/world.h"

namespace mire {

TaskId Scheduler::start(Behaviour& owner, Kind kind, Routine routine) {
    Task& task = tasks_.emplace_back(Task{TaskId{++lastId_}, owner, kind, std::move(routine)});
    advance(task);
    return task.id;
}

void Scheduler::stop(TaskId id) {
    const auto task = std::ranges::find(tasks_, id, &Task::id);
    if (task != tasks_.end()) task->stopped = true;
}

void Scheduler::stopAll(const Behaviour& owner, Kind kind) {
    for (Task& task : tasks_) {
        if (task.owner.get() == &owner && task.kind == kind) task.stopped = true;
    }
}

bool Scheduler::isRunning(TaskId id) const {
    const auto task = std::ranges::find(tasks_, id, &Task::id);
    return task != tasks_.end() && task->isRunning();
}

void Scheduler::run() {
    // A task started during this loop is appended and visited too, but its wait needs a later
    // frame.
    for (Task& task : tasks_) {
        if (task.isRunning()) advance(task);
    }
    dropFinished();
}

void Scheduler::dropFinished() {
    tasks_.remove_if([](const Task& task) { return !task.isRunning(); });
}

void Scheduler::advance(Task& task) {
    // Stays false if the routine throws, since the assignment is then skipped.
    bool goesOn = false;
    World::get().call(*task.owner, [&] { goesOn = task.routine.advance(); });
    if (!goesOn) task.stopped = true;
}

}  // namespace mire
