/*
 * Sleeps until a frame is due, then polls events, steps the engine by whole frames and draws one
 * picture. Time spent stepping and drawing counts towards the next round, because `last` is the
 * moment of waking.
 */
#include "engine/system/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/system/window.h"

namespace mire {

double FramePacer::frameSeconds() {
    const int target = Time::targetFrameRate;
    return 1.0 / (target > 0 ? std::min(target, Time::kFrameRate) : Time::kFrameRate);
}

double FramePacer::secondsUntilDue() const { return std::max(0.0, frameSeconds() - owedSeconds_); }

int FramePacer::takeFrames() {
    // A machine that draws every second frame would take one, then three, if the count could not run a little ahead.
    constexpr double kLeadFrames = 0.25;
    const double owed = owedSeconds_ / frameSeconds();
    // From five frames owed, four are run and the whole debt is cleared. Below that, the fraction
    // carries over.
    if (owed >= kMaxFramesPerPicture + 1) {
        owedSeconds_ = 0;
        return kMaxFramesPerPicture;
    }
    // After a round of 2, 1.8 owed frames still give 2, as 1.8 + 0.25 reaches 2. The debt becomes
    // -0.2, which lengthens the next sleep.
    const bool keepsStride = owed < lastFrames_ && owed + kLeadFrames >= lastFrames_;
    if (!keepsStride) lastFrames_ = std::max(1, static_cast<int>(owed));
    owedSeconds_ -= lastFrames_ * frameSeconds();
    return lastFrames_;
}

void runMainLoop(Engine& engine, Window& window, const std::function<void()>& onQuit) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    FramePacer pacer;
    Clock::time_point last = Clock::now();
    for (bool open = true; open;) {
        std::this_thread::sleep_until(last + Seconds(pacer.secondsUntilDue()));
        const Clock::time_point now = Clock::now();
        pacer.pass(Seconds(now - std::exchange(last, now)).count());

        open = window.pollEvents();
        const auto seconds = static_cast<float>(FramePacer::frameSeconds());
        for (int frames = pacer.takeFrames(); frames > 0; --frames) engine.step(seconds);
        window.draw();
    }
    if (onQuit) onQuit();
}

}  // namespace mire
