#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time.h"

namespace mire {

/// Brings the engine's modules up and down and runs them frame by frame. One exists at a time. It opens no window:
/// whoever owns it decides when a frame is stepped and whether it is drawn.
class Engine {
public:
    struct Options {
        /// Fixes the random numbers and the calendar, so that a run repeats exactly.
        std::optional<std::uint64_t> seed;
        /// Where the store lives; empty for the user's data folder.
        std::string dataDir;
        /// Whether to open the sound card.
        bool sound = false;
    };

    explicit Engine(const Options& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of logic that covers `seconds` of real time. Draw between two steps.
    void step(float seconds = Time::kFixedDeltaTime);

private:
    void changeScene();
    void stepPhysics();

    double physicsDebt_ = 0;  ///< seconds of game time that physics has yet to cover
};

}  // namespace mire
