#pragma once

#include <string>

#include "engine/input/input.h"

namespace mire {

/// The buttons of a gamepad, by their place on it; `a` is the lowest of the four.
enum class PadButton { a, b, x, y, leftShoulder, rightShoulder, start, left, right, up, down };
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::down) + 1;

/// Where input comes from: the window, playtest and tests all report through here. Events wait in one queue and reach
/// `Input` in order, when a frame begins. Positions are screen pixels.
namespace InputFeed {

void key(Key key, bool down);
/// UTF-8. A key does not type by itself.
void text(std::string typed);

void mouseMove(Vec2 position);
void mouseButton(MouseButton button, bool down);
void mouseWheel(float notches);

/// `id` is any number from 0 up that no other finger on the screen has.
void fingerDown(int id, Vec2 position);
void fingerMove(int id, Vec2 position);
void fingerUp(int id);

/// Gamepads and joysticks are numbered from 0 to below this. Events beyond any limit are ignored.
inline constexpr int kMaxDevices = 8;

void padButton(PadButton button, bool down, int device = 0);
/// Right and up are positive; no dead zone has been taken off.
void padStick(Vec2 tilt, int device = 0);
void joystickButton(int number, bool down, int device = 0);
/// Number 0 is "Axis 1".
void joystickAxis(int number, float value, int device = 0);
/// Lets go of all that the device held.
void unplug(int device);

void acceleration(Vec3 gravity);

/// Lets go of every key, button, stick and finger, as when the window loses the focus.
void releaseAll();
/// Whether every event has reached `Input`.
bool isDrained();

// For the engine

/// Delivers the events of a frame that covers that much real time.
void beginFrame(float seconds);
void reset();

}  // namespace InputFeed
}  // namespace mire
