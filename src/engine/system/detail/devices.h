#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/input/feed.h"

namespace mire::detail {

/// The gamepads and joysticks, opened as they are plugged in, and the accelerometer. The game runs without any of them.
class Devices {
public:
    Devices();

    /// Hands an event of one of them to `InputFeed`. Others are ignored.
    void feed(const SDL_Event& event);

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    struct Device {
        Handle<SDL_Joystick> joystick{nullptr, SDL_JoystickClose};
        /// The same device by its layout, if SDL knows it.
        Handle<SDL_GameController> gamepad{nullptr, SDL_GameControllerClose};
        Vec2 stick;
    };

    void plugIn(int deviceIndex);
    /// The number of the open device with that id, or -1.
    int slotOf(SDL_JoystickID id) const;
    void feedDevice(int slot, const SDL_Event& event);
    void feedUnknownLayout(int slot, const SDL_Event& event);
    void tiltStick(int slot, int axis, Sint16 value);

    std::array<Device, InputFeed::kMaxDevices> devices_;
    Handle<SDL_Sensor> accelerometer_{nullptr, SDL_SensorClose};
};

}  // namespace mire::detail
