#pragma once

#include <string>

#include "core/levels.h"
#include "engine/behaviour.h"

namespace mire {

class Label;
class Renderer;

class MiniGame : public Component {
public:
    /// The difficulty: how far the scene's skill has come within its world's band of 20 levels, from 0 to 1.
    static float GetMiniGameProgress();
    /// The skill that the loaded scene trains; power if its name says none.
    static Levels::Skills skill();
};

/// The card that a mini-game opens under. It holds the game still until a click, Space or a gamepad button, and is gone
/// once its blur has faded. The press that dismisses it is not played.
class MiniGameIntro : public Behaviour {
public:
    Ref<Label> title, part1, part2;
    Ref<Renderer> blurFirstPass, blurSecondPass;
    /// What shows the texts and keeps clicks from the game.
    Ref<Object> card;
    /// The blur fades in real time.
    bool ignoreTimeScale = true;
    bool clicked = false;

    /// "HEALTH", "POWER", "SPEED", "SPECIAL" or "DEFENCE"; empty in a scene that trains nothing.
    static std::string GetTrainingType();

    void awake() override { Time::timeScale = 0; }
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    void dismiss();

    bool pressed_ = false;
};

/// The card for the loaded scene, under an object of the HUD.
MiniGameIntro& addIntroCard(Object& parent, float z);

}  // namespace mire
