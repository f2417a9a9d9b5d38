#pragma once

#include <string>

#include "engine/behaviour.h"
#include "text/translation_list.h"

namespace mire {

/// Holds the switch by which screens offer a gamepad way of working, and tests the four face buttons.
/// As a behaviour it would flip the switch, but it removes its object when it starts: gamepad mode stays off.
class GamepadDetector : public Behaviour {
public:
    static inline bool gamepadMode = false;

    /// These tell the player which mode has come on.
    Ref<Object> gamepadModeMessage, keyboardModeMessage;

    explicit GamepadDetector(Ref<Object> gamepadMessage = {}, Ref<Object> keyboardMessage = {})
        : gamepadModeMessage(gamepadMessage), keyboardModeMessage(keyboardMessage) {}

    /// Ids 0, 1 and 2 are A, B and X; any other is Y. "Pushed" means went down in this frame, "is down" means held.
    static bool ButtonPushed(int id);
    static bool ButtonUp(int id);
    /// A or X
    static bool EvenButtonPushed();
    static bool EvenButtonIsDown();
    /// B or Y
    static bool OddButtonPushed();
    static bool OddButtonIsDown();
    static bool GamepadButtonPushed() { return EvenButtonPushed() || OddButtonPushed(); }
    static bool GamepadButtonIsDown() { return EvenButtonIsDown() || OddButtonIsDown(); }

    void start() override;
    void lateUpdate() override;

private:
    void switchMode(bool gamepad);
};

/// Gives its label another word in gamepad mode.
class ChangeTextForGamepad : public Behaviour {
public:
    TranslationList::Word gamePadText;
    /// While empty, it takes the label's own text.
    std::string nonGamePadText;

    explicit ChangeTextForGamepad(TranslationList::Word word) : gamePadText(word) {}

    void update() override;
};

/// Gives its label another text while `GamepadControl::UsingJoystick`.
class ChangeTextIfGamepad : public Behaviour {
public:
    std::string newText;

    explicit ChangeTextIfGamepad(std::string text) : newText(std::move(text)) {}

    void update() override;
};

/// In gamepad mode, any face button presses its object's `ClickToTransitionToScene`, unless the button is the one that
/// dismisses the detector's message.
class PressAnyButtonToStart : public Behaviour {
public:
    Ref<GamepadDetector> gamepadDetector;

    explicit PressAnyButtonToStart(Ref<GamepadDetector> detector = {}) : gamepadDetector(detector) {}

    void update() override;
};

/// In gamepad mode, one face button clicks its object.
class PressGamepadButtonToClick : public Behaviour {
public:
    /// See `GamepadDetector::ButtonPushed`.
    int buttonId;
    bool onlyIfCanFly;

    explicit PressGamepadButtonToClick(int id = 0, bool needsFlight = false)
        : buttonId(id), onlyIfCanFly(needsFlight) {}

    void update() override;
};

}  // namespace mire
