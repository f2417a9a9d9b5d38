#pragma once

#include <functional>

namespace mire {

class Engine;
class Window;

/// Turns the time that passes into whole frames of logic.
///
/// A picture is drawn only after at least one frame, and the loop sleeps until one is due. On a display of about 60 Hz
/// that gives one frame a picture however the clock jitters, since being a little early costs only a little sleep.
class FramePacer {
public:
    static constexpr int kMaxFramesPerPicture = 4;

    /// The length of a frame at `Time::targetFrameRate`.
    static double frameSeconds();

    void pass(double seconds) { owedSeconds_ += seconds; }
    double secondsUntilDue() const;
    /// How many frames to step before the next picture. What a slow machine cannot catch up with is dropped.
    int takeFrames();

private:
    double owedSeconds_ = 0;
    int lastFrames_ = 1;
};

/// Plays in real time until the window is closed or the process gets SIGINT or SIGTERM, then calls `onQuit`, while the
/// scene is still there and the store open. At least one frame has run by then.
void runMainLoop(Engine& engine, Window& window, const std::function<void()>& onQuit = {});

}  // namespace mire
