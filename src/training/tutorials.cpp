/*
 * Looks up the intro card's texts for the loaded scene in a list that is built on demand. A lookup
 * first drops a list made in another language, then fills an empty one, then searches by scene
 * name. A scene that isn't found gets an entry only if the translations hold words for it.
 */
#include "training/tutorials.h"

#include <cctype>

#include "core/training_game.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "text/translator.h"

namespace mire::Tutorials {
namespace {

Translator::Language listLanguage = Translator::Language::english;

/// "MountainSpeed" gives "mountainsSpeed".
std::string wordStem(std::string id) {
    // The cast matters because `std::tolower` is undefined for a negative `char`.
    if (!id.empty()) id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    return fillPlaceholder(std::move(id), "mountain", "mountains");
}

}  // namespace

std::optional<Tutorial> GetCurrent() {
    // An emptied list makes the next line rebuild it, which also brings `listLanguage` up to date.
    if (listLanguage != Translator::language) tutorials.clear();
    if (tutorials.empty()) CreateTutorials();
    const auto found = std::ranges::find(tutorials, scene().name(), &Tutorial::id);
    if (found != tutorials.end()) return *found;
    // A scene beside the dojo's games, such as an older version of one, may have texts of its own.
    const TranslationList* list = Translator::instance ? Translator::instance->translationList : nullptr;
    // Once added, the entry is found by the search above, so a further lookup in the same language
    // adds no second one.
    if (!list || !list->find(wordStem(scene().name()) + "Tut2")) return std::nullopt;
    CreateTutorial(scene().name());
    return tutorials.back();
}

void CreateTutorials() {
    using enum Levels::Skills;
    listLanguage = Translator::language;
    for (int world = 0; world < TrainingGame::kWorlds; ++world) {
        for (const Levels::Skills skill : {speed, power, defence, health, special}) {
            CreateTutorial(TrainingGame{static_cast<Worlds>(world), skill}.sceneName());
        }
    }
}

// "FarmSpecial" reads "farmSpecialTut1", "farmSpecialMobileTut1" and "farmSpecialGamepadTut1" for
// how to play; "farmSpecialTut2" is the goal, the same for all three devices.
void CreateTutorial(const std::string& id) {
    const std::string stem = wordStem(id);
    Log::info("{}Tut1", stem);
    const auto text = [&](const char* ending) { return Translator::GetTranslation(stem + ending); };
    const std::string goal = text("Tut2");
    CreateTutorial(id, text("MobileTut1"), goal, text("Tut1"), goal, text("GamepadTut1"), goal);
}

void CreateTutorial(std::string id, std::string mobilePart1, std::string mobilePart2, std::string part1,
                    std::string part2, std::string gamepadPart1, std::string gamepadPart2) {
    // The values are matched to the fields of `Tutorial` by position, so the order here must
    // follow the struct's.
    tutorials.push_back({std::move(id), std::move(mobilePart1), std::move(mobilePart2), std::move(part1),
                         std::move(part2), std::move(gamepadPart1), std::move(gamepadPart2)});
}

void PrintOutTutorials() {
    std::string all;
    for (const Tutorial& one : tutorials) {
        all += fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n\n", one.mobilePart1, one.mobilePart2, one.part1, one.part2,
                           one.gamepadPart1, one.gamepadPart2);
    }
    Log::info("{}", all);
}

}  // namespace mire::Tutorials
