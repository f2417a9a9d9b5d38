#pragma once

#include <cmath>

#include "engine/input/input.h"

/// The stick and the buttons by their roles, from a gamepad or the keyboard. It works outside gamepad mode too.
namespace mire::GamepadControl {

enum class Button { LEFT, RIGHT, UP, DOWN, A, B, Y, X, START };

/// How far an axis must go to count as a direction, and as tilted at all.
inline constexpr float kDirectionThreshold = 0.1f, kTiltThreshold = 0.05f;

/// From -1 to 1; right and up are positive.
inline float Horizontal() { return Input::axis("Horizontal"); }
inline float Vertical() { return Input::axis("Vertical"); }

inline bool Left() { return Horizontal() < -kDirectionThreshold; }
inline bool Right() { return Horizontal() > kDirectionThreshold; }
inline bool Up() { return Vertical() > kDirectionThreshold; }
inline bool Down() { return Vertical() < -kDirectionThreshold; }
inline bool HorizontalTilted() { return std::abs(Horizontal()) > kTiltThreshold; }
inline bool VerticalTilted() { return std::abs(Vertical()) > kTiltThreshold; }

// Held; went down in this frame; released in this frame.

inline bool A() { return Input::buttonHeld("Fire2"); }
inline bool ADown() { return Input::buttonDown("Fire2"); }
inline bool AUp() { return Input::buttonUp("Fire2"); }

inline bool B() { return Input::buttonHeld("Fire1"); }
inline bool BDown() { return Input::buttonDown("Fire1"); }
inline bool BUp() { return Input::buttonUp("Fire1"); }

inline bool X() { return Input::buttonHeld("Fire4"); }
inline bool XDown() { return Input::buttonDown("Fire4"); }
inline bool XUp() { return Input::buttonUp("Fire4"); }

inline bool Y() { return Input::buttonHeld("Fire3"); }
inline bool YDown() { return Input::buttonDown("Fire3"); }
inline bool YUp() { return Input::buttonUp("Fire3"); }

inline bool L() { return Input::buttonHeld("L"); }
inline bool LDown() { return Input::buttonDown("L"); }
inline bool LUp() { return Input::buttonUp("L"); }

inline bool R() { return Input::buttonHeld("R"); }
inline bool RDown() { return Input::buttonDown("R"); }
inline bool RUp() { return Input::buttonUp("R"); }

/// Went down in this frame.
inline bool Start() { return Input::buttonDown("Start"); }
/// Texts never switch to a joystick wording.
inline bool UsingJoystick() { return false; }

/// Of the directions only `LEFT` and `RIGHT` answer, and only here. `START` counts just as it goes down.
bool GetButton(Button button);
bool GetButtonDown(Button button);
bool GetButtonUp(Button button);

}  // namespace mire::GamepadControl
