/*
 * Turns SDL's joystick, gamepad and accelerometer events into `InputFeed` calls. A joystick takes
 * a slot when it is added, and later events find that slot through its instance id. Devices with
 * an SDL gamepad mapping feed the pad from mapped events, the others from raw ones read by a
 * common layout. Raw axes and buttons are reported for both kinds.
 */
#include "engine/system/detail/devices.h"

#include "engine/log.h"

namespace mire::detail {
namespace {

/// In the order of `PadButton`.
constexpr SDL_GameControllerButton kPadButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
};

// The range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
float normalised(Sint16 value) { return std::max(-1.f, static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX); }

void feedPadButton(int slot, const SDL_ControllerButtonEvent& event) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        if (kPadButtons[i] == event.button) InputFeed::padButton(PadButton(i), event.state == SDL_PRESSED, slot);
    }
}

// A hat event carries all four directions as bits, so each is sent every time, which also releases
// those let go. Up and right together set two bits.
void feedHat(int slot, Uint8 hat) {
    InputFeed::padButton(PadButton::left, hat & SDL_HAT_LEFT, slot);
    InputFeed::padButton(PadButton::right, hat & SDL_HAT_RIGHT, slot);
    InputFeed::padButton(PadButton::up, hat & SDL_HAT_UP, slot);
    InputFeed::padButton(PadButton::down, hat & SDL_HAT_DOWN, slot);
}

}  // namespace

Devices::Devices() {
    // Those that are there already are announced by events, like those that come later.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::warning("No gamepads: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Stops at the first accelerometer that opens; one that fails leaves the pointer null and the
    // search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
    }
}

void Devices::feed(const SDL_Event& event) {
    if (event.type == SDL_SENSORUPDATE) {
        // The sensor feels what holds the device up, which is the opposite of gravity.
        const float* push = event.sensor.data;
        // In units of g: a device lying flat and still reads about (0, 0, 9.8) and gives (0, 0,
        // -1).
        InputFeed::acceleration(-Vec3{push[0], push[1], push[2]} / SDL_STANDARD_GRAVITY);
    } else if (event.type == SDL_JOYDEVICEADDED) {
        // Here `which` is a device index, while in the other joystick events it is an instance id.
        // This type also lies inside the range tested below, so it must be caught first.
        plugIn(event.jdevice.which);
    } else if (event.type >= SDL_JOYAXISMOTION && event.type <= SDL_CONTROLLERBUTTONUP) {
        // All the events of this range begin alike.
        if (const int slot = slotOf(event.jdevice.which); slot >= 0) feedDevice(slot, event);
    }
}

void Devices::plugIn(int deviceIndex) {
    const auto vacant = std::ranges::find_if(devices_, [](const Device& device) { return !device.joystick; });
    // With every slot taken, or the device already open, nothing happens.
    if (vacant == devices_.end() || slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    // Opened for gamepads too, because `slotOf` identifies a device by its joystick.
    vacant->joystick.reset(SDL_JoystickOpen(deviceIndex));
    if (SDL_IsGameController(deviceIndex)) vacant->gamepad.reset(SDL_GameControllerOpen(deviceIndex));
}

int Devices::slotOf(SDL_JoystickID id) const {
    for (int slot = 0; slot < InputFeed::kMaxDevices; ++slot) {
        if (devices_[slot].joystick && SDL_JoystickInstanceID(devices_[slot].joystick.get()) == id) return slot;
    }
    return -1;
}

void Devices::feedDevice(int slot, const SDL_Event& event) {
    // A mapped gamepad skips this, or its raw and mapped events would both drive the pad.
    if (!devices_[slot].gamepad) feedUnknownLayout(slot, event);
    switch (event.type) {
        case SDL_JOYAXISMOTION: return InputFeed::joystickAxis(event.jaxis.axis, normalised(event.jaxis.value), slot);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return InputFeed::joystickButton(event.jbutton.button, event.jbutton.state, slot);
        case SDL_CONTROLLERAXISMOTION: return tiltStick(slot, event.caxis.axis, event.caxis.value);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return feedPadButton(slot, event.cbutton);
        // Emptying the slot makes it vacant for the next device that is plugged in.
        case SDL_JOYDEVICEREMOVED: devices_[slot] = {}; return InputFeed::unplug(slot);
    }
}

// Most joysticks begin with the stick, the four face buttons and the shoulders.
void Devices::feedUnknownLayout(int slot, const SDL_Event& event) {
    if (event.type == SDL_JOYAXISMOTION) tiltStick(slot, event.jaxis.axis, event.jaxis.value);
    if (event.type == SDL_JOYHATMOTION) feedHat(slot, event.jhat.value);
    if (event.type != SDL_JOYBUTTONDOWN && event.type != SDL_JOYBUTTONUP) return;
    // The raw number is used as a `PadButton`: 0 to 3 are the face buttons, 4 and 5 the shoulders,
    // and higher ones are dropped.
    const auto button = PadButton(event.jbutton.button);
    if (button <= PadButton::rightShoulder) InputFeed::padButton(button, event.jbutton.state, slot);
}

void Devices::tiltStick(int slot, int axis, Sint16 value) {
    // An event brings one axis only, so the other is remembered here. SDL's y grows downwards,
    // hence the minus: fully down, 32767, becomes -1.
    Vec2& stick = devices_[slot].stick;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = normalised(value);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -normalised(value);
    InputFeed::padStick(stick, slot);
}

}  // namespace mire::detail
