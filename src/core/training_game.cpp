/*
 * Maps a mini-game to its scene name and back. sceneName joins two words picked by enum value;
 * worldIn and skillIn search a name for those same words, and fromScene combines their answers
 * with its defaults.
 */
#include "core/training_game.h"

#include <cctype>

namespace mire {
namespace {

using Levels::Skills;

// In the order of `Worlds`. The City lies past the end, so `at` in sceneName throws for it.
constexpr std::array<std::string_view, TrainingGame::kWorlds> kWorldWords{"Farm", "Forest", "Mountain", "Desert",
                                                                          "Swamp"};
constexpr std::array<std::string_view, 5> kSkillWords{"Power", "Speed", "Defence", "Health", "Special"};
constexpr std::string_view kFarmDefence = "RadiZozider";

bool holds(std::string_view name, std::string_view word) {
    // `tolower` needs a value in the range of unsigned char, which a plain char may not be.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return !std::ranges::search(name, word, {}, lower, lower).empty();
}

}  // namespace

std::string TrainingGame::sceneName() const {
    if (world == Worlds::FARM && skill == Skills::defence) return std::string(kFarmDefence);
    return std::string(kWorldWords.at(static_cast<int>(world))).append(kSkillWords.at(static_cast<int>(skill)));
}

std::optional<Worlds> TrainingGame::worldIn(std::string_view sceneName) {
    // Needs its own check, as this name holds none of the world words.
    if (holds(sceneName, kFarmDefence)) return Worlds::FARM;
    for (int world = 0; world < kWorlds; ++world) {
        if (holds(sceneName, kWorldWords[world])) return static_cast<Worlds>(world);
    }
    return {};
}

std::optional<Skills> TrainingGame::skillIn(std::string_view sceneName) {
    if (holds(sceneName, kFarmDefence)) return Skills::defence;
    for (const Skills skill : {Skills::defence, Skills::power, Skills::speed, Skills::health, Skills::special}) {
        if (holds(sceneName, kSkillWords[static_cast<int>(skill)])) return skill;
    }
    return {};
}

TrainingGame TrainingGame::fromScene(std::string_view sceneName) {
    // "forestmap" gives the Forest and, for want of a skill word, defence.
    return {worldIn(sceneName).value_or(Worlds::FARM), skillIn(sceneName).value_or(Skills::defence)};
}

}  // namespace mire
