#pragma once

#include <list>

#include "engine/behaviour.h"

namespace mire {

/// Holds every routine and delayed call. Internal to the engine.
///
/// Stopping a task only marks it; tasks are freed between runs, so none is destroyed under itself.
class Scheduler {
public:
    enum class Kind { routine, call };

    /// Runs `routine` up to its first wait.
    TaskId start(Behaviour& owner, Kind kind, Routine routine);
    void stop(TaskId id);
    void stopAll(const Behaviour& owner, Kind kind);
    bool isRunning(TaskId id) const;

    /// Advances the tasks whose wait is over.
    void run();
    void dropFinished();

private:
    struct Task {
        TaskId id;
        Ref<Behaviour> owner;
        Kind kind;
        Routine routine;
        bool stopped = false;

        bool isRunning() const { return !stopped && owner; }
    };
    static void advance(Task& task);

    std::list<Task> tasks_;  ///< a list, because running tasks start others
    std::uint64_t lastId_ = 0;
};

}  // namespace mire
