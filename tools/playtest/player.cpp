/*
 * Translates what a hand does into events for the input feed, and never steps the game itself. The
 * larger gestures are made of the smaller: a click finds a pixel and taps it, and a tap is a press
 * between two releases. Only the keyboard's state is remembered here, to tell a change from a
 * repeat.
 */
#include "playtest/player.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/physics/pointer.h"
#include "engine/scene.h"

namespace mire {

Vec2 Player::inView(float x, float y) { return {x * Screen::width(), y * Screen::height()}; }

Vec2 Player::over(Vec2 worldPoint) { return Camera::main().worldToScreen(worldPoint); }

void Player::moveTo(Vec2 pixel) { InputFeed::mouseMove(pixel); }

void Player::press(Vec2 pixel) {
    moveTo(pixel);
    InputFeed::mouseButton(MouseButton::left, true);
}

void Player::release() { InputFeed::mouseButton(MouseButton::left, false); }

// The first release matters when the button is still held from an earlier `press`: without it
// there would be no new press for the game to see.
void Player::tap(Vec2 pixel) {
    release();
    press(pixel);
    release();
}

bool Player::click(const Object& object) {
    const Vec2 pixel = Pointer::pixelOver(object).value_or(over(object.position().xy()));
    if (!Rect{{}, inView(1, 1)}.contains(pixel)) return false;
    tap(pixel);
    return true;
}

void Player::click(std::string_view objectName) {
    std::vector<Ref<Object>> named = scene().activeObjects();
    std::erase_if(named, [&](const Ref<Object>& object) { return object->name != objectName; });
    // Objects that take a press come first, each group in its old order, so that of two with the
    // same name a covered one is tried last.
    std::ranges::stable_partition(named, [](const Ref<Object>& one) { return Pointer::pixelOver(*one).has_value(); });
    for (const Ref<Object>& object : named) {
        if (click(*object)) return;
    }
    throw std::runtime_error(fmt::format("no object \"{}\" is in view in {}", objectName, scene().name()));
}

void Player::hold(Key key, bool held) {
    const auto index = static_cast<std::size_t>(key);
    // A repeat sends nothing, so a key held over many frames types its character once.
    if (heldKeys_[index] == held) return;
    heldKeys_[index] = held;
    InputFeed::key(key, held);
    if (held && characterOf(key)) InputFeed::text({characterOf(key)});
}

void Player::tap(Key key) {
    release(key);
    hold(key);
    release(key);
}

void Player::tap(PadButton button) {
    release(button);
    hold(button);
    release(button);
}

void Player::letGoOfEverything() {
    // Cleared together with the feed: a bit left set would make the next `hold` of that key look
    // like a repeat and be dropped.
    heldKeys_.reset();
    InputFeed::releaseAll();
}

}  // namespace mire
