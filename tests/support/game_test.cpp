/*
 * Puts the playtest driver on top of the engine fixture, so that tests can run command scripts and
 * read what the screen shows.
 */
#include "support/game_test.h"

#include "core/parse.h"
#include "playtest/commands.h"
#include "playtest/game_hooks.h"
#include "playtest/reports.h"

namespace mire {

GameTest::GameTest(const Playtest::Options& options) {
    // A new engine, so that the catalogue holds the game's scenes and no other.
    engine.emplace(Engine::Options{.seed = options.seed, .dataDir = dataDir.path()});
    // The playtest works on this engine, so it has to be created after the engine is replaced.
    playtest.emplace(*engine, player, options);
}

std::vector<std::string> GameTest::run(std::string_view script) {
    std::vector<std::string> answers;
    for (const std::string_view line : Parse::split(script, '\n')) {
        try {
            // A command without an answer adds nothing, so there can be fewer answers than lines.
            if (const auto answer = runCommand(*playtest, line)) answers.push_back(*answer);
        } catch (const std::exception& failure) {
            // Names the failing line, since a script has many.
            throw std::runtime_error(std::string(line) + ": " + failure.what());
        }
    }
    return answers;
}

std::vector<std::string> GameTest::texts() { return visibleTexts(); }

std::vector<std::string> GameTest::clickable() { return clickableNames(); }

bool GameTest::ended() { return GameHooks::hasEnded(); }

}  // namespace mire
