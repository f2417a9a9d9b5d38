#include "training/dojo/training_button.h"

#include <cctype>

#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/scene_buttons.h"
#include "shell/widgets/skill_bar.h"
#include "text/translator.h"
#include "training/game_ender.h"

namespace mire {
namespace {

constexpr std::array kWorldWords{Word::farm, Word::forest, Word::mountains, Word::desert, Word::swamp};
constexpr Vec3 kHighlightLift{0, 0, -0.01f};
/// The play button's place in the gamepad's list.
constexpr int kPlaySelection = 26;

}  // namespace

std::string TrainingButton::Capitalise(std::string input) {
    for (char& letter : input) {
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(&letter == input.data() ? std::toupper(byte) : std::tolower(byte));
    }
    return input;
}

// Only English can run the two together: "Farm power training".
std::string TrainingButton::titleText() const {
    const std::string place = Translator::GetTranslation(kWorldWords.at(static_cast<std::size_t>(world)));
    const std::string training = Translator::GetTranslation(trainingWord(skill));
    const bool english = Translator::language == Translator::Language::english;
    return english ? Capitalise(place + " " + training) : place + ": " + training;
}

void TrainingButton::onMouseDown() {
    highlight->setPosition(object().position() + kHighlightLift);
    introRightSide->setActive(false);
    rightSide->setActive(true);
    screenshotSR->image = screenshot;

    const auto number = static_cast<std::size_t>(skill);
    title->setText(titleText());
    title->color = skillTextColours[number];
    titleBGSR->image = skillBGs[number];
    iconSR->image = skillIcons[number];
    yourBest->setText(bestScoreText(GetSceneName()));
    worldRanking->setText("");

    playButton->scene = GetSceneName();
    OverworldGlobals::grandDojo = true;
    if (const auto selector = scene().find<GamepadButtonSelector>()) selector->GoToSelection(kPlaySelection);
}

}  // namespace mire
