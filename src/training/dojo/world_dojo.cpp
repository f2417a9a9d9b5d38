/*
 * Fits the dojo scene to the current world and starts its games. `InitialiseTraining` reads the
 * world's row and passes the level cap on to the level labels and the master's bubble. The skill
 * buttons later ask it, through the main camera, for the world's name.
 */
#include "training/dojo/world_dojo.h"

#include <array>

#include "core/overworld_globals.h"
#include "core/training_game.h"
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "shell/widgets/caption.h"
#include "shell/widgets/skill_bar.h"
#include "training/dojo/master_bubble.h"

namespace mire {
namespace {

struct Dojo {
    const char *worldName, *greetingWord;
    int capLevel;
};

// In the order of `Worlds`, which indexes it.
constexpr std::array<Dojo, kWorldCount> kDojos{{
    {"Farm", "farmDojo", 20},
    {"Forest", "forestDojo", 40},
    {"Mountains", "mountainsDojo", 60},
    {"Desert", "desertDojo", 80},
    {"Swamp", "swampDojo", 100},
    {"City", "cityDojo", 100},
}};

const Dojo& currentDojo() { return kDojos.at(static_cast<std::size_t>(OverworldGlobals::currentWorld)); }

}  // namespace

void KeepSkillLevel::start() { text = object().get<Label>(); }

void KeepSkillLevel::update() {
    text->setText(levelCaption(skill));
    // The colour is only ever set, not put back, so a label that has turned yellow stays so.
    if (Levels::GetLevel(skill) >= maxLevel) text->color = Palette::kYellow;
}

int InitialiseTraining::capLevel() { return currentDojo().capLevel; }

void InitialiseTraining::start() {
    Time::timeScale = 1;
    worldName = currentDojo().worldName;
    maxLevel = capLevel();
    if (OverworldGlobals::currentWorld == Worlds::FARM) bg->image = dojoBG;

    dojoMasterText->setText(Translator::GetTranslation(currentDojo().greetingWord));
    // Replaces the default of 100 that each label starts with. On the Farm they then turn yellow
    // at 20.
    for (const Ref<KeepSkillLevel>& level : levelTexts) level->maxLevel = maxLevel;
    dojoSpeechBubble->levelLimit = maxLevel;
}

// The City has no games of its own, and shares the Swamp's cap.
void ClickToTrainingGame::onMouseDown() {
    const std::string& worldName = Camera::main().object().get<InitialiseTraining>().GetWorldName();
    // `value` throws if `postfix` is not a skill's word, so the buttons must pass words that
    // `skillIn` knows.
    const TrainingGame game{TrainingGame::worldIn(worldName).value_or(Worlds::SWAMP),
                            TrainingGame::skillIn(postfix).value()};
    Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::WIPE, game.sceneName());
}

}  // namespace mire
