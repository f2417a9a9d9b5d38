#pragma once

#include <cmath>

namespace mire {

/// The run state and the controls that the tweens have in common.
struct Playback {
    bool playing = false;
    /// The progress, 0 to 1.
    float i = 0;

    void Pause() { playing = false; }
    void Stop() {
        playing = false;
        i = 0;
    }
    /// Only the fraction of `frame` counts; it keeps its sign.
    void GoToFrame(float frame) { i = std::fmod(frame, 1.f); }
};

}  // namespace mire
