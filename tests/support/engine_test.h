#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "playtest/player.h"
#include "playtest/temp_dir.h"

namespace mire {

/// A seeded engine with an empty scene and a fresh store, stepped without drawing.
/// The test fails on any logged error that it did not take with `expectError`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Replaces the scene with one built by `builder`, and runs its first frame.
    void load(Scenes::Builder builder, const std::string& name = "Test");
    void step(int frames = 1);
    /// Steps that much real time.
    void wait(float seconds);
    /// Steps until `condition` holds; false if it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    /// Takes the errors logged so far. There must be some, and each must contain `text`.
    static void expectError(std::string_view text);

    // These act through `player`, then step until the game has seen the press and the release.
    void click(std::string_view objectName);
    void clickAt(Vec2 worldPoint);
    void pressKey(Key key);
    void type(std::string_view text);

    /// For whatever is held: act, then `step`.
    Player player;
    TempDir dataDir;
    std::optional<Engine> engine;

private:
    void deliverInput();
};

}  // namespace mire
