/*
 * Gives each test a fresh engine and moves it on frame by frame: loading, waiting and input all
 * advance through `step`. Input helpers queue actions on `player`, then step until the feed is
 * drained. Errors stay in the log until taken, and those left at the end fail the test.
 */
#include "support/engine_test.h"

namespace mire {

EngineTest::EngineTest() {
    Log::clear();
    engine.emplace(Engine::Options{.seed = 1, .dataDir = dataDir.path()});
    load([](Scene&) {});
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are counted too.
    engine.reset();
    for (const std::string& error : Log::takeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

void EngineTest::load(Scenes::Builder builder, const std::string& name) {
    Scenes::define(name, std::move(builder));
    Scenes::load(name);
    step();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine->step();
}

void EngineTest::wait(float seconds) { step(roundToInt(seconds * Time::kFrameRate)); }

bool EngineTest::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame; the
    // return tests it again after the last.
    for (int frames = roundToInt(seconds * Time::kFrameRate); frames > 0 && !condition(); --frames) step();
    return condition();
}

void EngineTest::click(std::string_view objectName) {
    player.click(objectName);
    deliverInput();
}

void EngineTest::clickAt(Vec2 worldPoint) {
    player.tap(Player::over(worldPoint));
    deliverInput();
}

void EngineTest::pressKey(Key key) {
    player.tap(key);
    deliverInput();
}

void EngineTest::type(std::string_view text) {
    player.type(text);
    deliverInput();
}

void EngineTest::deliverInput() {
    while (!InputFeed::isDrained()) step();
}

void EngineTest::expectError(std::string_view text) {
    const std::vector<std::string> errors = Log::takeErrors();
    EXPECT_FALSE(errors.empty()) << "No error was logged; expected: " << text;
    for (const std::string& error : errors) EXPECT_NE(error.find(text), error.npos) << "Unexpected error: " << error;
}

}  // namespace mire
