#pragma once

#include <string>
#include <vector>

#include "core/levels.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "shell/transition.h"

namespace mire {

class DojoSpeechBubble;
class Label;
class Scene;
class Sprite;

/// The scene "Training": the dojo of the world that the duck is in.
void buildWorldDojo(Scene& scene);

/// Keeps a skill's level on its object's label, which turns yellow at `maxLevel`.
class KeepSkillLevel : public Behaviour {
public:
    Levels::Skills skill;
    int maxLevel = 100;
    Ref<Label> text;

    explicit KeepSkillLevel(Levels::Skills shown) : skill(shown) {}

    void start() override;
    void update() override;
};

/// On the dojo's camera: fits the scene to the current world.
class InitialiseTraining : public Behaviour {
public:
    std::string worldName;
    int maxLevel = 0;
    Ref<Label> dojoMasterText;
    std::vector<Ref<KeepSkillLevel>> levelTexts;
    Ref<DojoSpeechBubble> dojoSpeechBubble;
    /// The back of the hall, and what it is on the Farm.
    Ref<Sprite> bg;
    Image dojoBG;

    const std::string& GetWorldName() const { return worldName; }
    /// The highest level that the current world's dojo teaches.
    static int capLevel();

    void start() override;
};

/// Starts the dojo's game for one skill.
class ClickToTrainingGame : public Behaviour {
public:
    /// The skill's word in scene names: "Speed".
    std::string postfix;

    explicit ClickToTrainingGame(std::string skillWord) : postfix(std::move(skillWord)) {}

    void onMouseDown() override;
};

/// Enters a dojo.
class ClickToTraining : public Behaviour {
public:
    std::string targetScene;
    /// How the dojo is uncovered.
    Transition::Type transitionType;

    explicit ClickToTraining(std::string dojo, Transition::Type uncover = Transition::Type::TRAINING_ZOOM)
        : targetScene(std::move(dojo)), transitionType(uncover) {}

    void onMouseDown() override {
        Transition::TransitionToScene(Transition::Type::CIRCLE_ZOOM, transitionType, targetScene);
    }
};

}  // namespace mire
