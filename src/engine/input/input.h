#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math.h"

namespace mire {

enum class MouseButton { left, right, middle };

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    /// The same from the finger's landing to its lifting.
    int id = 0;
    /// In screen pixels.
    Vec2 position;
    Phase phase = Phase::began;
};

/// What the player is doing. It holds still for the whole of a frame, at any time scale.
///
/// `…Held` lasts from the frame of the press to the frame before the release; `…Down` and `…Up` are true in just the
/// frame of the press and of the release. Nothing goes both down and up in one frame: a quicker tap is drawn out over
/// two, so that code which only asks `…Held` sees it too.
namespace Input {

bool keyHeld(Key key);
bool keyDown(Key key);
bool keyUp(Key key);
/// What was typed since the last frame, in UTF-8. Backspace is '\b' and Return is '\r'.
const std::string& typedText();

// The first finger on the screen is also the mouse with its left button, and the held left button is also a touch.

/// In screen pixels; just outside the view until the mouse first moves.
Vec2 mousePosition();
bool mouseHeld(MouseButton button = MouseButton::left);
bool mouseDown(MouseButton button = MouseButton::left);
bool mouseUp(MouseButton button = MouseButton::left);
/// Notches turned in this frame; away from the player is positive.
float mouseWheel();
/// Oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> touches();

/// From -1 to 1. Throws for any other name than these:
/// - "Horizontal" and "Vertical": right and up are positive. The stick counts as it stands; the arrows, WASD and the
///   d-pad ease in and out over about a tenth of a second.
/// - "Axis 1" to "Axis 28": the axes of any joystick, as the device numbers them.
float axis(std::string_view name);

/// Throws for any other name than these:
///
///     name      "A" "B" "X" "Y"   "Fire2" "Fire1" "Fire4" "Fire3"   "L" "R"     "Start"
///     gamepad    A   B   X   Y     A       B       X       Y        shoulders    Start
///     key                          Space   X       C       V         Q   E       Return
bool buttonHeld(std::string_view name);
bool buttonDown(std::string_view name);
bool buttonUp(std::string_view name);

inline constexpr int kJoystickAxes = 28, kJoystickButtons = 20;
/// The button of any joystick, as the device numbers them from 0.
bool joystickButtonHeld(int number);

/// The pull of gravity on the device, in g: x is positive while its right side is the lower. Zero without a sensor.
Vec3 acceleration();

}  // namespace Input
}  // namespace mire
