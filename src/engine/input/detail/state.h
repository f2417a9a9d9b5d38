#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/feed.h"

namespace mire::detail {

/// A key or a button. Several sources may hold one: two gamepads, or the mouse and a finger.
struct Switch {
    std::uint32_t holders = 0;
    bool wentDown = false, wentUp = false;

    bool held() const { return holders != 0; }
    bool changed() const { return wentDown || wentUp; }
    /// False, with nothing done, if that would be its second change in this frame.
    bool set(bool down, int source = 0);
};

/// A row of switches, indexed by a number or an enumerator.
template <class Index, int kCount>
struct Switches : std::array<Switch, kCount> {
    Switch& operator[](Index index) { return this->at(static_cast<std::size_t>(index)); }
};

/// What `InputFeed` writes and `Input` reads.
struct InputState {
    struct Device {
        Vec2 stick;
        std::array<float, Input::kJoystickAxes> axes{};
    };

    Switches<Key, kKeyCount> keys;
    Switches<MouseButton, 3> mouseButtons;
    Switches<PadButton, kPadButtonCount> padButtons;
    Switches<int, Input::kJoystickButtons> joystickButtons;
    std::array<Device, InputFeed::kMaxDevices> devices;
    /// The eased direction of the arrows, WASD and the d-pad.
    Vec2 steering;

    std::string typed;
    Vec2 mouse{-1, -1};
    float wheel = 0;
    std::vector<Touch> touches;
    /// The touch that moves the mouse: the mouse's own, or the first finger.
    std::optional<int> pointingTouch;
    /// The first of `touches`, and with it the left button, is hidden from `Input`.
    bool pressClaimed = false;
    Vec3 acceleration;

    /// Forgets what lasts one frame.
    void age();
    void claimPress();
    void steer(float seconds);
};

inline InputState input;

}  // namespace mire::detail
