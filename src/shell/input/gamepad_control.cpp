/*
 * Answers for a button chosen at run time by passing the question to the matching named function.
 * A button that a switch does not list gives false, so GetButtonUp is false for START.
 */
#include "shell/input/gamepad_control.h"

namespace mire::GamepadControl {

bool GetButton(Button button) {
    switch (button) {
        case Button::A: return A();
        case Button::B: return B();
        case Button::Y: return Y();
        case Button::X: return X();
        // Directions are read from an axis against a threshold, which has no pressed or released
        // event; the two switches below leave them out.
        case Button::LEFT: return Left();
        case Button::RIGHT: return Right();
        case Button::START: return Start();
        default: return false;
    }
}

bool GetButtonDown(Button button) {
    switch (button) {
        case Button::A: return ADown();
        case Button::B: return BDown();
        case Button::Y: return YDown();
        case Button::X: return XDown();
        case Button::START: return Start();
        default: return false;
    }
}

bool GetButtonUp(Button button) {
    switch (button) {
        case Button::A: return AUp();
        case Button::B: return BUp();
        case Button::Y: return YUp();
        case Button::X: return XUp();
        default: return false;
    }
}

}  // namespace mire::GamepadControl
