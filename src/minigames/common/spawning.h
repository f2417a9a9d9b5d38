#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace mire {

/// A value that moves evenly from one end to the other as a run goes on, and then stays.
///
///     frequency_ = {.from = lerp(0.6f, 1, MiniGame::GetMiniGameProgress()), .to = 3, .seconds = 90};
struct Ramp {
    float from = 0, to = 0;
    /// Of game time; above 0.
    float seconds = 1;

    constexpr float at(float elapsed) const { return lerp(from, to, elapsed / seconds); }
    /// The clock of a scene stands still under its intro card, so this counts from the start of play.
    float now() const { return at(Time::sceneTime()); }
};

/// Calls `spawn` at once, even under the intro card, and again after each 1 / frequency seconds of game time.
///
///     startRoutine(spawnAtRate(frequency_, [this] { dropBomb(); }));
Routine spawnAtRate(Ramp perSecond, std::function<void()> spawn);
/// For a game that keeps the frequency itself. It is read after each spawn, and must be above 0.
Routine spawnAtRate(std::function<float()> perSecond, std::function<void()> spawn);

}  // namespace mire
