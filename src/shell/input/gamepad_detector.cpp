/*
 * Reads the face buttons by number and holds the components that act on them. Those components
 * look at the shared gamepadMode in every update instead of being told of a change, so they need
 * no link to whatever sets it. The detector itself goes away in start().
 */
#include "shell/input/gamepad_detector.h"

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/physics/pointer.h"
#include "shell/input/gamepad_control.h"
#include "shell/scene_buttons.h"
#include "text/translator.h"

namespace mire {
namespace {

constexpr float kMessageDepth = 3;

// The order A, B, X, Y gives A and X the even ids and B and Y the odd ones, which is what the Even
// and Odd functions below refer to.
std::string_view buttonName(int id) { return id == 0 ? "A" : id == 1 ? "B" : id == 2 ? "X" : "Y"; }

}  // namespace

bool GamepadDetector::ButtonPushed(int id) { return Input::buttonDown(buttonName(id)); }
bool GamepadDetector::ButtonUp(int id) { return Input::buttonUp(buttonName(id)); }
bool GamepadDetector::EvenButtonPushed() { return Input::buttonDown("A") || Input::buttonDown("X"); }
bool GamepadDetector::EvenButtonIsDown() { return Input::buttonHeld("A") || Input::buttonHeld("X"); }
bool GamepadDetector::OddButtonPushed() { return Input::buttonDown("B") || Input::buttonDown("Y"); }
bool GamepadDetector::OddButtonIsDown() { return Input::buttonHeld("B") || Input::buttonHeld("Y"); }

void GamepadDetector::start() {
    // The object lasts until the end of the frame, long enough for a press to switch the mode on for good.
    setEnabled(false);
    // Other components cannot count on a Ref to the detector after this, so PressAnyButtonToStart
    // tests its own before use.
    object().destroy();
}

void GamepadDetector::lateUpdate() {
    if (gamepadMode) {
        if (Input::mouseDown()) switchMode(false);
        if (GamepadButtonPushed()) gamepadModeMessage->setActive(false);
    } else if (GamepadButtonPushed()) {
        switchMode(true);
    }
    object().setPosition({Camera::main().object().position().xy(), kMessageDepth});
}

void GamepadDetector::switchMode(bool gamepad) {
    gamepadMode = gamepad;
    gamepadModeMessage->setActive(gamepad);
    keyboardModeMessage->setActive(!gamepad);
}

void ChangeTextForGamepad::update() {
    Label& label = object().get<Label>();
    // Must come before setText, which would overwrite the wording to be kept. The text is taken
    // once, when it is first found not empty; a later change made to the label by other code is
    // replaced in the next update.
    if (nonGamePadText.empty()) nonGamePadText = label.text();
    label.setText(GamepadDetector::gamepadMode ? Translator::GetTranslation(gamePadText) : nonGamePadText);
}

void ChangeTextIfGamepad::update() {
    if (GamepadControl::UsingJoystick()) object().get<Label>().setText(newText);
}

void PressAnyButtonToStart::update() {
    if (!GamepadDetector::gamepadMode || !GamepadDetector::GamepadButtonPushed()) return;
    const Ref<Object> message = gamepadDetector ? gamepadDetector->gamepadModeMessage : nullptr;
    // A message that is still active claims this press for its own dismissal, so the scene does
    // not change yet. Without a detector or a message, any face button goes straight through.
    if (!message || !message->activeSelf()) object().get<ClickToTransitionToScene>().onMouseDown();
}

void PressGamepadButtonToClick::update() {
    if (onlyIfCanFly && !OverworldGlobals::canFly) return;
    // The press is not used up: several of these components with the same buttonId each click
    // their own object in the same frame.
    if (GamepadDetector::gamepadMode && GamepadDetector::ButtonPushed(buttonId)) simulateClick(object());
}

}  // namespace mire
