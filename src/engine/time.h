#pragma once

#include <cstdint>

/// The game's clock. It advances by frames, never by the wall, so a run can be repeated exactly.
namespace mire::Time {

inline constexpr int kFrameRate = 60;
inline constexpr float kFixedDeltaTime = 1.f / kFrameRate;

/// How fast game time runs; 0 pauses the world. A change shows in `deltaTime` from the next frame.
inline float timeScale = 1;
/// A rate below 60 frames a second is honoured; a higher one is kept here but not reached.
inline int targetFrameRate = kFrameRate;

/// What the engine knows of the current frame. Read it through the functions below.
struct Frame {
    float delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, sceneStart = 0;
    std::int64_t count = 0;
    double utcAtStart = 0;
};
inline Frame frame;

/// Seconds of game time that this frame covers; the physics step's length inside `fixedUpdate`.
inline float deltaTime() { return frame.delta; }
inline float unscaledDeltaTime() { return frame.unscaledDelta; }
/// Seconds since start-up, in game time and in real time.
inline double time() { return frame.time; }
inline double unscaledTime() { return frame.unscaledTime; }
/// Seconds of game time since the scene was loaded.
inline float sceneTime() { return static_cast<float>(frame.time - frame.sceneStart); }
inline std::int64_t frameCount() { return frame.count; }
/// Seconds since 1970-01-01 UTC.
inline double utcSeconds() { return frame.utcAtStart + frame.unscaledTime; }

/// Pop-ups and cards stop the world by setting the time scale to 0; anything below one half counts as stopped.
inline bool paused() { return timeScale < 0.5f; }

}  // namespace mire::Time
