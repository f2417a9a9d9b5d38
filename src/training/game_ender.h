#pragma once

#include <string>

#include "engine/behaviour.h"

namespace mire {

class KeepSkillLevelProgress;
class Label;

/// "Your best: 120", for the game of that scene.
std::string bestScoreText(const std::string& sceneName);

/// Ends a run: freezes the game and shows the world dojo's box or the grand dojo's.
///
///     GameEnder::inScene().EndAfterDelay(1);
class GameEnder : public Behaviour {
public:
    /// Hidden until the end; it holds both boxes.
    Ref<Object> trainingOver, mainBox, grandDojoBox;
    Ref<Label> grandDojoScore, grandDojoCoinText, yourBestText;

    /// An end is pending. It comes once `i`, the real seconds for which any has been pending, passes `target`.
    bool end = false;
    float i = 0, target = 0;

    /// That of the loaded scene, at next to no cost; throws if there is none.
    static GameEnder& inScene();

    /// Only the first call counts.
    void End();
    /// In real time, so it also ends a game that has stopped its clock. A second call replaces the delay.
    void EndAfterDelay(float seconds);
    bool hasEnded() const { return trainingOver->activeSelf(); }
    /// The XP that the run has gained.
    static int GetScore();

    void update() override;

private:
    void fillGrandDojoBox();
};

/// Fills in the world dojo's box when it is first shown.
class TrainingOver : public Behaviour {
public:
    Ref<Label> levelText, coinText;
    Ref<KeepSkillLevelProgress> skillLevelProgress;

    void start() override;
};

/// In a grand-dojo run, makes its object's `ClickToTransitionToScene` lead there.
class BackToGrandDojo : public Behaviour {
public:
    void start() override;
};

}  // namespace mire
