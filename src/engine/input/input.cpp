/*
 * Answers each question about input by reading one shared state, `detail::input`, and changes
 * nothing in it. Named buttons go through a table that joins a gamepad button with an optional
 * key, and named axes take the strongest reading among the devices. One flag, `pressClaimed`,
 * hides the left mouse button and the first touch together. Unknown button and axis names throw.
 */
#include "engine/input/input.h"

#include <charconv>
#include <stdexcept>

#include "engine/input/detail/state.h"

namespace mire::Input {
namespace {

using detail::input;

/// A worn stick rests up to this far from its centre.
constexpr float kDeadZone = 0.2f;

struct Binding {
    std::string_view name;
    PadButton padButton;
    std::optional<Key> key;
};

// "A" to "Y" have no keys: the games that read them read their own keys too, and would act twice.
constexpr Binding kBindings[] = {
    {"A", PadButton::a},
    {"B", PadButton::b},
    {"X", PadButton::x},
    {"Y", PadButton::y},
    {"Fire1", PadButton::b, Key::x},
    {"Fire2", PadButton::a, Key::space},
    {"Fire3", PadButton::y, Key::v},
    {"Fire4", PadButton::x, Key::c},
    {"L", PadButton::leftShoulder, Key::q},
    {"R", PadButton::rightShoulder, Key::e},
    {"Start", PadButton::start, Key::enter},
};

/// The key and the gamepad button of that name, as one.
detail::Switch button(std::string_view name) {
    // The match is exact, case included: "fire1" throws.
    const Binding* binding = std::ranges::find(kBindings, name, &Binding::name);
    if (binding == std::end(kBindings)) throw std::invalid_argument("There is no button " + std::string(name));
    const detail::Switch pad = input.padButtons[binding->padButton];
    const detail::Switch key = binding->key ? input.keys[*binding->key] : detail::Switch();
    // A release counts once neither side holds the button: with Space and the pad's `a` both down
    // for "Fire2", lifting Space alone is no release.
    return {.holders = pad.holders | key.holders,
            .wentDown = pad.wentDown || key.wentDown,
            .wentUp = (pad.wentUp || key.wentUp) && !pad.held() && !key.held()};
}

// A claimed press reads as a switch at rest, so it shows neither held, down nor up.
detail::Switch mouseButton(MouseButton which) {
    return which == MouseButton::left && input.pressClaimed ? detail::Switch() : input.mouseButtons[which];
}

// Rescales what lies beyond the dead zone so that the value grows from 0 without a jump: 0.1 gives
// 0, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
float withoutDeadZone(float value) { return std::copysign(inverseLerp(kDeadZone, 1, std::abs(value)), value); }

/// Of `value` and what `read` finds on each device, the one farthest from rest.
template <class Read>
float strongest(float value, Read read) {
    for (const auto& device : input.devices) {
        const float tilt = withoutDeadZone(read(device));
        // Sizes are compared without their sign, and a tie keeps the earlier value. The starting
        // `value` has no dead zone taken off: steering of 0.5 loses to a stick at -0.8, which
        // counts as -0.75.
        if (std::abs(tilt) > std::abs(value)) value = tilt;
    }
    return value;
}

int joystickAxisIndex(std::string_view name) {
    constexpr std::string_view kPrefix = "Axis ";
    int number = 0;
    // Text that is no number, or one too large for an int, leaves `number` at 0, which the range
    // check then rejects.
    if (name.starts_with(kPrefix)) std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
    if (number < 1 || number > kJoystickAxes) throw std::invalid_argument("There is no axis " + std::string(name));
    return number - 1;
}

}  // namespace

bool keyHeld(Key key) { return input.keys[key].held(); }
bool keyDown(Key key) { return input.keys[key].wentDown; }
bool keyUp(Key key) { return input.keys[key].wentUp; }
const std::string& typedText() { return input.typed; }

Vec2 mousePosition() { return input.mouse; }
bool mouseHeld(MouseButton button) { return mouseButton(button).held(); }
bool mouseDown(MouseButton button) { return mouseButton(button).wentDown; }
bool mouseUp(MouseButton button) { return mouseButton(button).wentUp; }
float mouseWheel() { return input.wheel; }
// The first touch is the claimed press, so `pressClaimed` may be set only while a touch is listed;
// `subspan` needs that.
std::span<const Touch> touches() { return std::span(input.touches).subspan(input.pressClaimed ? 1 : 0); }

float axis(std::string_view name) {
    if (name == "Horizontal") return strongest(input.steering.x, [](const auto& device) { return device.stick.x; });
    if (name == "Vertical") return strongest(input.steering.y, [](const auto& device) { return device.stick.y; });
    // The index is worked out as the lambda is made, so a bad name throws even with no device to
    // read.
    return strongest(0, [index = joystickAxisIndex(name)](const auto& device) { return device.axes[index]; });
}

bool buttonHeld(std::string_view name) { return button(name).held(); }
bool buttonDown(std::string_view name) { return button(name).wentDown; }
bool buttonUp(std::string_view name) { return button(name).wentUp; }

bool joystickButtonHeld(int number) { return input.joystickButtons[number].held(); }

Vec3 acceleration() { return input.acceleration; }

}  // namespace mire::Input
