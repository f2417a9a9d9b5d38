/*
 * Drives the game frame by frame: waiting, bots and the monkey all advance it through `step` or
 * through a stepper given in its place. Time is counted in frames of the game, not by the clock. A
 * bot belongs to one load of a scene, known by the load count, and is replaced after the next
 * load. The window is made only when something has to be drawn.
 */
#include "playtest/playtest.h"

#include <stdexcept>

#include "app/game_window.h"
#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/physics/physics.h"
#include "engine/system/main_loop.h"
#include "playtest/game_hooks.h"

namespace mire {
namespace {

// Rounded to the nearest frame: at 60 frames a second 0.1 s is 6, and less than half a frame is
// none.
int framesIn(float seconds) { return roundToInt(seconds * Time::kFrameRate); }

void requireScene(const std::string& sceneName) {
    if (!Scenes::exists(sceneName)) throw std::runtime_error("there is no scene " + sceneName);
}

}  // namespace

// `main` gives the engine the same seed, so the bits are inverted to start the monkey from a
// different one.
Playtest::Playtest(Engine& engine, Player& hands, const Options& options)
    : player(hands), engine_(engine), options_(options), monkey_(~options.seed) {
    Screen::fitWindow(options.width, options.height);
    GameHooks::startUp(options.language);
    step();
}

void Playtest::wait(float seconds, const Stepper& stepper) {
    // An empty `std::function` counts as false, and calling it would throw.
    for (int frames = framesIn(seconds); frames > 0; --frames) stepper ? stepper() : step();
}

void Playtest::settle() {
    while (!InputFeed::isDrained()) step();
    // Runs even if nothing was waiting, to let a scene that was asked for in the last frame begin.
    step();
}

void Playtest::open(const std::string& sceneName) {
    requireScene(sceneName);
    GameHooks::dropTransition();
    // Time scale and gravity are global and would carry over from the scene that is being left.
    Time::timeScale = 1;
    Physics::gravity = Physics::kDefaultGravity;
    Scenes::load(sceneName);
    step();
}

bool Playtest::until(const std::string& sceneName, float seconds) {
    requireScene(sceneName);
    const auto arrived = [&] { return scene().name() == sceneName && GameHooks::isUncovered(); };
    // Asked before each step, so that being there already costs no frame, and once more at the
    // end, since the last step may have brought it about.
    for (int frames = framesIn(seconds); frames > 0 && !arrived(); --frames) step();
    return arrived();
}

// More than a question: it also makes the bot, anew after each load, even of the same scene. That
// there is none is remembered as well.
bool Playtest::hasBot() {
    if (botLoadCount_ != Scenes::loadCount()) bot_ = Bot::make(scene().name());
    botLoadCount_ = Scenes::loadCount();
    return bot_ != nullptr;
}

void Playtest::runBot(float seconds, const Stepper& stepper) {
    if (!hasBot()) throw std::runtime_error("there is no bot for " + scene().name());
    // `hasBot` has just set `botLoadCount_` to the current load, so any later load ends the run, a
    // restart of the same scene included.
    const auto goesOn = [this] { return Scenes::loadCount() == botLoadCount_ && !GameHooks::hasEnded(); };
    bool dismissed = false;
    for (int frames = framesIn(seconds); frames > 0 && goesOn(); --frames) {
        if (GameHooks::isHelpOpen()) {
            // Waits for the last click to be taken before making another, or one would be queued
            // in each frame.
            if (InputFeed::isDrained() && GameHooks::isUncovered()) player.click("okay");
        } else if (dismissed) {
            bot_->play(player);
        } else if (GameHooks::isUncovered()) {
            // Done once a run, when the scene is uncovered; the bot starts to play in the frame
            // after.
            GameHooks::dismissOpeningCard(player);
            dismissed = true;
        }
        stepper ? stepper() : step();
    }
    player.letGoOfEverything();
}

void Playtest::runMonkey(float seconds) {
    wait(seconds, [this] {
        monkey_.play(player);
        step();
    });
    player.letGoOfEverything();
}

Window& Playtest::window() {
    if (window_) return *window_;
    Window::Options options = kGameWindow;
    options.width = options_.width;
    options.height = options_.height;
    options.offscreen = !options_.visible;
    return window_.emplace(options);
}

void Playtest::shoot(const std::string& pngFile) {
    // Called for its effect: the capture needs the graphics that come with the window.
    window();
    Graphics::capture().writePng(pngFile);
}

void Playtest::handOver() {
    // Otherwise a key held by the script would stay down for the person who takes over.
    player.letGoOfEverything();
    runMainLoop(engine_, window(), GameHooks::saveOnQuit);
}

}  // namespace mire
