#include "engine/routine.h"

#include "engine/time.h"

namespace mire {

bool Wait::isOver() const {
    // A duration and the frames that add up to it are rounded differently; without slack a wait could run a frame over.
    constexpr double kSlack = 1e-5;
    return Time::frameCount() > frame_ && Time::time() + kSlack >= gameTime_ &&
           Time::unscaledTime() + kSlack >= realTime_ && (!condition_ || condition_());
}

Wait nextFrame() {
    Wait wait;
    wait.frame_ = Time::frameCount();
    return wait;
}

Wait seconds(float duration) {
    Wait wait = nextFrame();
    wait.gameTime_ = Time::time() + duration;
    return wait;
}

Wait realSeconds(float duration) {
    Wait wait = nextFrame();
    wait.realTime_ = Time::unscaledTime() + duration;
    return wait;
}

Wait until(std::function<bool()> condition) {
    Wait wait = nextFrame();
    wait.condition_ = std::move(condition);
    return wait;
}

bool Routine::advance() {
    if (!handle_ || handle_.done()) return false;
    promise_type& state = handle_.promise();
    do {
        if (state.inner.handle_ ? state.inner.advance() : !state.wait.isOver()) return true;
        state.inner = {};
        handle_.resume();
        if (state.failure) std::rethrow_exception(state.failure);
    } while (state.inner.handle_);
    return !handle_.done();
}

}  // namespace mire
