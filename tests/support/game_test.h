#pragma once

#include <string>
#include <vector>

#include "playtest/playtest.h"
#include "support/engine_test.h"

namespace mire {

/// The whole game, just after its start-up has loaded the progress: where a playtest script begins.
/// What cannot be done (an unknown scene, a command that fails) throws, which fails the test.
class GameTest : public EngineTest {
protected:
    explicit GameTest(const Playtest::Options& options = {});

    /// Loads a scene at once and runs its first frame.
    void open(const std::string& sceneName) { playtest->open(sceneName); }
    /// Steps until that scene is loaded and uncovered; false if it still is not after `seconds`.
    [[nodiscard]] bool until(const std::string& sceneName, float seconds = 15) {
        return playtest->until(sceneName, seconds);
    }
    /// The scene's bot dismisses the opening card and plays until the run ends or the time is up.
    void runBot(float seconds) { playtest->runBot(seconds); }
    /// Runs playtest commands, one a line, and returns their answers.
    std::vector<std::string> run(std::string_view script);

    /// What the labels in view say.
    static std::vector<std::string> texts();
    /// The names of the objects that a press could reach now.
    static std::vector<std::string> clickable();
    /// The training-over box or the KO screen is up.
    static bool ended();

    std::optional<Playtest> playtest;
};

}  // namespace mire
