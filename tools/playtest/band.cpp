/*
 * Measures a scene's bot in three parts: runs with retries from the bottom of the band, one run at
 * its top, and one with nobody playing. Each part reopens the scene with the skill's XP set
 * afresh, as earlier play may have changed it. Times are unscaled, so the game's time scale
 * doesn't alter them.
 */
#include "playtest/band.h"

#include <array>
#include <stdexcept>

#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "core/training_game.h"
#include "playtest/game_hooks.h"
#include "playtest/playtest.h"

namespace mire {
namespace {

constexpr float kXPPerBand = 2000;
constexpr float kGiveUpSeconds = 20 * 60;
/// A player's look at the end box, and the longest that a retry may take.
constexpr float kReadingSeconds = 1, kRetrySeconds = 15;

class Stopwatch {
public:
    float seconds() const { return static_cast<float>(Time::unscaledTime() - start_); }

private:
    double start_ = Time::unscaledTime();
};

void retry(Playtest& playtest, const std::string& sceneName) {
    playtest.wait(kReadingSeconds);
    playtest.player.click("retry");
    playtest.settle();
    if (!playtest.until(sceneName, kRetrySeconds)) throw std::runtime_error("the retry button led nowhere");
}

void clearBand(Playtest& playtest, const std::string& sceneName, BandReport& report) {
    const Levels::Skills skill = TrainingGame::fromScene(sceneName).skill;
    const int coinsBefore = PlayerInfo::coins;
    const Stopwatch clock;
    // Writes the figures at each step until the skill is over its limit, so the report keeps those
    // of the last step before that, or of the last step played if it never gets there.
    const auto stepAndTime = [&] {
        playtest.step();
        if (Levels::IsOverLimit(skill)) return;
        report.minutes = clock.seconds() / 60;
        report.coins = PlayerInfo::coins - coinsBefore;
    };
    while (true) {
        playtest.runBot(kLongestRunSeconds, stepAndTime);
        if (++report.runs == 1) report.firstRunSeconds = clock.seconds();
        // A run that was cut off has no end to retry from. The time is checked only between runs,
        // so one begun at 1190 s is still played out.
        if (Levels::IsOverLimit(skill) || !GameHooks::hasEnded() || clock.seconds() > kGiveUpSeconds) return;
        retry(playtest, sceneName);
    }
}

float timeTopRun(Playtest& playtest) {
    const Stopwatch clock;
    playtest.runBot(kLongestRunSeconds);
    return clock.seconds();
}

float timeIdleRun(Playtest& playtest) {
    const Stopwatch clock;
    GameHooks::dismissOpeningCard(playtest.player);
    while (!GameHooks::hasEnded() && clock.seconds() < kLongestRunSeconds) playtest.step();
    return clock.seconds();
}

}  // namespace

void openInBand(Playtest& playtest, const std::string& sceneName, float progress) {
    using namespace Levels;
    const TrainingGame game = TrainingGame::fromScene(sceneName);
    // The skill's value is the index, so the order matters. World 2 gives 4000 XP at progress 0
    // and 6000 at progress 1, where world 3 starts.
    const std::array xp{&powerXP, &speedXP, &defenceXP, &healthXP, &specialXP};
    *xp.at(static_cast<std::size_t>(game.skill)) = (static_cast<float>(game.world) + progress) * kXPPerBand;
    OverworldGlobals::currentWorld = game.world;
    playtest.open(sceneName);
}

BandReport measureBand(Playtest& playtest, const std::string& sceneName) {
    BandReport report;
    openInBand(playtest, sceneName);
    clearBand(playtest, sceneName, report);
    openInBand(playtest, sceneName, 1);
    report.topRunSeconds = timeTopRun(playtest);
    openInBand(playtest, sceneName);
    report.idleRunSeconds = timeIdleRun(playtest);
    return report;
}

}  // namespace mire
