/*
 * Records how switches change within a frame and what carries over to the next. Ageing drops the
 * marks and ended touches of the last frame, and steering eases towards the directions held.
 */
#include "engine/input/detail/state.h"

namespace mire::detail {
namespace {

// Per second. The rise passes a tenth in its first frame, so a key answers at once wherever that is the threshold.
constexpr float kSteeringRise = 8, kSteeringFall = 12;

void forgetChanges(std::span<Switch> switches) {
    for (Switch& one : switches) one.wentDown = one.wentUp = false;
}

float ease(float value, int direction, float seconds) {
    if (direction == 0) return moveTowards(value, 0, kSteeringFall * seconds);
    const bool reversed = value * direction < 0;
    // A reversal starts from 0, not from the old tilt: at 0.5 with direction -1, a sixtieth of a
    // second leads to about -0.13.
    return moveTowards(reversed ? 0 : value, direction, kSteeringRise * seconds);
}

}  // namespace

bool Switch::set(bool down, int source) {
    // Each source has its own bit. If sources 0 and 1 hold the switch, releasing 0 leaves it held,
    // which is no change.
    const std::uint32_t next = down ? holders | 1u << source : holders & ~(1u << source);
    if (held() != (next != 0)) {
        if (changed()) return false;
        (down ? wentDown : wentUp) = true;
    }
    holders = next;
    return true;
}

void InputState::age() {
    forgetChanges(keys);
    forgetChanges(mouseButtons);
    forgetChanges(padButtons);
    forgetChanges(joystickButtons);
    typed.clear();
    wheel = 0;
    // This must precede the erasing, while the claimed touch is still in front. The claim thus
    // outlasts the frame of its release.
    pressClaimed = pressClaimed && touches.front().phase != Touch::Phase::ended;
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
    for (Touch& touch : touches) touch.phase = Touch::Phase::stationary;
}

void InputState::claimPress() {
    if (!pointingTouch) return;
    // The claim hides whichever touch is first, so the pointing one moves there. The others keep
    // their order.
    std::ranges::stable_partition(touches, [this](const Touch& touch) { return touch.id == *pointingTouch; });
    pressClaimed = true;
}

void InputState::steer(float seconds) {
    const auto pushed = [this](Key arrow, Key letter, PadButton button) -> int {
        return keys[arrow].held() || keys[letter].held() || padButtons[button].held();
    };
    const int x = pushed(Key::right, Key::d, PadButton::right) - pushed(Key::left, Key::a, PadButton::left);
    const int y = pushed(Key::up, Key::w, PadButton::up) - pushed(Key::down, Key::s, PadButton::down);
    steering = {ease(steering.x, x, seconds), ease(steering.y, y, seconds)};
}

}  // namespace mire::detail
