/*
 * Queues input events and applies them to the shared state when a frame begins. An event that
 * would hide an earlier one of the same frame refuses, and it and all behind it wait for the next
 * frame, so order is kept and a quick tap is still seen. The left mouse button is treated as a
 * touch, and the touch that points drives the mouse's position and that button.
 */
#include "engine/input/feed.h"

#include <deque>
#include <functional>

#include "engine/input/detail/state.h"
#include "engine/input/keyboard.h"

namespace mire::InputFeed {
namespace {

using detail::input;
using Phase = Touch::Phase;

// The mouse's press is listed among the touches under this id, so a finger with the same id would
// be taken for it.
constexpr int kMouseTouch = -1;

/// Applies itself, or returns false if it would hide an earlier event of this frame. It then waits for the next frame,
/// and so does all that came after it.
using Event = std::function<bool()>;
std::deque<Event> queue;

void post(Event event) { queue.push_back(std::move(event)); }

/// Posts an event that never has to wait.
void postChange(std::function<void()> change) {
    post([change = std::move(change)] {
        change();
        return true;
    });
}

bool isBelow(int number, int limit) { return number >= 0 && number < limit; }

// The pointer is into a vector, so it holds only until a touch is added or erased.
Touch* findTouch(int id) {
    const auto found = std::ranges::find(input.touches, id, &Touch::id);
    return found == input.touches.end() ? nullptr : &*found;
}

bool beginTouch(int id, Vec2 position) {
    // A second press of a touch that is still down is dropped as done. If the touch ended in this
    // frame, the press waits until ageing has removed it.
    if (const Touch* same = findTouch(id)) return same->phase != Phase::ended;
    if (!input.pointingTouch) {
        // Refusing comes before anything is stored, so the event can be tried again unchanged.
        if (!input.mouseButtons[MouseButton::left].set(true)) return false;
        input.pointingTouch = id;
        input.mouse = position;
    }
    input.touches.push_back({id, position, Phase::began});
    return true;
}

// A press and a release are each seen where they happened, however fast the pointer moves on.
bool moveTouch(int id, Vec2 position) {
    Touch* touch = findTouch(id);
    // Without a touch there is nothing to move, which counts as done: a mouse with no button down
    // still gets its position set by the caller.
    if (!touch || touch->position == position) return true;
    if (touch->phase == Phase::began || touch->phase == Phase::ended) return false;
    *touch = {id, position, Phase::moved};
    if (input.pointingTouch == id) input.mouse = position;
    return true;
}

bool endTouch(int id) {
    Touch* touch = findTouch(id);
    if (!touch) return true;
    // A press and release that arrive together take two frames, so the press is seen for one whole
    // frame.
    if (touch->phase == Phase::began) return false;
    touch->phase = Phase::ended;
    if (input.pointingTouch == id) {
        input.mouseButtons[MouseButton::left].set(false);
        // Fingers that are still down do not take over the pointing. The next touch to begin does.
        input.pointingTouch.reset();
    }
    return true;
}

bool release(std::span<detail::Switch> switches, int source = 0) {
    // Stops at the first switch that refuses. When tried again, those already released count as
    // unchanged and are passed over.
    return std::ranges::all_of(switches, [source](detail::Switch& one) { return one.set(false, source); });
}

void typeOnKeyboard(OnScreenKeyboard& keyboard) {
    applyTyping(keyboard.text, input.typed);
    if (input.typed.find('\r') != std::string::npos) keyboard.showing = false;
}

}  // namespace

void key(Key key, bool down) {
    post([=] { return input.keys[key].set(down); });
}

void text(std::string typed) {
    postChange([typed = std::move(typed)] { input.typed += typed; });
}

void mouseMove(Vec2 position) {
    post([=] {
        if (!moveTouch(kMouseTouch, position)) return false;
        input.mouse = position;
        return true;
    });
}

void mouseButton(MouseButton button, bool down) {
    post([=] {
        if (button != MouseButton::left) return input.mouseButtons[button].set(down);
        // The position is read when the event is applied, so moves queued before the press have
        // taken effect.
        return down ? beginTouch(kMouseTouch, input.mouse) : endTouch(kMouseTouch);
    });
}

void mouseWheel(float notches) {
    postChange([=] { input.wheel += notches; });
}

void fingerDown(int id, Vec2 position) {
    post([=] { return beginTouch(id, position); });
}

void fingerMove(int id, Vec2 position) {
    post([=] { return moveTouch(id, position); });
}

void fingerUp(int id) {
    post([=] { return endTouch(id); });
}

void padButton(PadButton button, bool down, int device) {
    // The device is checked before queueing because it picks the bit in the switch that this
    // gamepad holds.
    if (isBelow(device, kMaxDevices)) post([=] { return input.padButtons[button].set(down, device); });
}

void padStick(Vec2 tilt, int device) {
    if (isBelow(device, kMaxDevices)) postChange([=] { input.devices[device].stick = tilt; });
}

void joystickButton(int number, bool down, int device) {
    if (!isBelow(device, kMaxDevices) || !isBelow(number, Input::kJoystickButtons)) return;
    post([=] { return input.joystickButtons[number].set(down, device); });
}

void joystickAxis(int number, float value, int device) {
    if (!isBelow(device, kMaxDevices) || !isBelow(number, Input::kJoystickAxes)) return;
    postChange([=] { input.devices[device].axes[number] = value; });
}

void unplug(int device) {
    if (!isBelow(device, kMaxDevices)) return;
    post([=] {
        input.devices[device] = {};
        return release(input.padButtons, device) && release(input.joystickButtons, device);
    });
}

void acceleration(Vec3 gravity) {
    postChange([=] { input.acceleration = gravity; });
}

void releaseAll() {
    // Touches end first, which also lets go of the left button if one of them was pointing. One
    // that began in this frame holds up the whole release until the next.
    post([] { return std::ranges::all_of(input.touches, endTouch, &Touch::id); });
    post([] { return release(input.keys) && release(input.mouseButtons); });
    for (int device = 0; device < kMaxDevices; ++device) unplug(device);
}

bool isDrained() { return queue.empty(); }

void beginFrame(float seconds) {
    // Ageing comes first: events that waited were refused over marks of the last frame, and would
    // be refused again if those remained.
    input.age();
    while (!queue.empty() && queue.front()()) queue.pop_front();
    // Runs after the events, so a key pressed in this frame already steers.
    input.steer(seconds);
    if (const auto keyboard = OnScreenKeyboard::current()) typeOnKeyboard(*keyboard);
}

void reset() {
    queue.clear();
    // Held keys and touches are forgotten without being reported as released.
    input = {};
}

}  // namespace mire::InputFeed
