#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/system/window.h"
#include "playtest/monkey.h"

namespace mire {

/// The whole game on an engine, stepped as fast as it goes. What cannot be done throws a `std::runtime_error`.
class Playtest {
public:
    struct Options {
        int width = 1280, height = 720;
        /// For the monkey.
        std::uint64_t seed = 1;
        std::string language = "en";
        /// Whether the window, when one is needed, is a real one.
        bool visible = false;
    };
    /// Steps one frame; `bench` has its own.
    using Stepper = std::function<void()>;

    /// Runs the start-up scene's first frame, which loads the progress.
    Playtest(Engine& engine, Player& hands, const Options& options);

    Player& player;

    void step() {
        engine_.step();
        if (watcher) watcher();
    }
    /// Looks at the game after every step, if set.
    Stepper watcher;
    void wait(float seconds, const Stepper& stepper = {});
    /// Steps until the game has seen all that the player did, and a scene that it asked for has begun.
    void settle();

    /// Loads a scene at once and runs its first frame, with no transition and the time scale and gravity reset.
    void open(const std::string& sceneName);
    /// Steps until that scene is loaded and uncovered; false if it still is not after `seconds`.
    bool until(const std::string& sceneName, float seconds);

    bool hasBot();
    /// The scene's bot plays until the run ends, the scene is left or the time is up.
    void runBot(float seconds, const Stepper& stepper = {});
    void runMonkey(float seconds);

    /// Opened when it is first needed, so that a run that draws nothing needs no graphics.
    Window& window();
    void shoot(const std::string& pngFile);
    /// Hands the game to the keyboard and the mouse, until its window is closed.
    void handOver();

private:
    Engine& engine_;
    Options options_;
    std::optional<Window> window_;
    Monkey monkey_;
    std::unique_ptr<Bot> bot_;
    int botLoadCount_ = 0;  ///< which load of a scene `bot_` was made for
};

}  // namespace mire
