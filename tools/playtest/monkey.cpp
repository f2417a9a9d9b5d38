/*
 * Turns random numbers into the input of a restless player, one action at a time. `play` is meant
 * to be called once a frame and does nothing in most of them. Buttons and keys that it holds stay
 * down from one call to the next until a later action lets them go, which is how drags and key
 * combinations come about.
 */
#include "playtest/monkey.h"

#include "engine/physics/pointer.h"

namespace mire {
namespace {

// An average: each frame has this chance divided by the frame rate, so at 60 frames a second about
// 0.13. Frames in which input is still waiting do not count, which can make it fewer.
constexpr float kActionsPerSecond = 8;

/// The keys that the game answers, but for K, which writes screenshots.
constexpr Key kKeys[] = {Key::left,      Key::right, Key::up, Key::down, Key::space, Key::enter,
                         Key::backspace, Key::w,     Key::a,  Key::s,    Key::d,     Key::x,
                         Key::c,         Key::v,     Key::q,  Key::e,    Key::p};

enum class Action { click, tap, press, move, release, scroll, tapKey, holdKey, tapButton, tiltStick, rest };

/// What is listed twice is done twice as often.
constexpr Action kActions[] = {Action::click,   Action::click,   Action::click,     Action::tap,       Action::press,
                               Action::move,    Action::move,    Action::release,   Action::scroll,    Action::tapKey,
                               Action::holdKey, Action::holdKey, Action::tapButton, Action::tiltStick, Action::rest};

}  // namespace

void Monkey::play(Player& player) {
    // The feed is asked first, so that actions do not pile up faster than the game takes them. A
    // frame with input waiting draws no random number.
    if (!InputFeed::isDrained() || !random_.chance(kActionsPerSecond / Time::kFrameRate)) return;
    switch (random_.pick(kActions)) {
        case Action::click: return clickSomething(player);
        case Action::tap: return player.tap(anywhere());
        case Action::press: return player.press(anywhere());
        case Action::move: return player.moveTo(anywhere());
        case Action::release: return player.release();
        case Action::scroll: return player.scroll(random_.integer(-3, 3));
        case Action::tapKey: return player.tap(random_.pick(kKeys));
        // The key stays down until it is itself tapped or `rest` comes up.
        case Action::holdKey: return player.hold(random_.pick(kKeys));
        case Action::tapButton: return player.tap(PadButton(random_.integer(0, kPadButtonCount - 1)));
        case Action::tiltStick: return player.tiltStick({random_.range(-1, 1), random_.range(-1, 1)});
        case Action::rest: return player.letGoOfEverything();
    }
}

// The size of the view times a fraction for each axis: in a view of 1280x720, 0.25 and 0.5 give
// (320, 360).
Vec2 Monkey::anywhere() { return Player::inView(1, 1) * Vec2{random_.value(), random_.value()}; }

// Each object that can be reached adds one pixel, so large and small ones are equally likely. With
// none, any point will do, and `pick` is not given an empty list.
void Monkey::clickSomething(Player& player) {
    std::vector<Vec2> pixels;
    for (const Ref<Object>& object : Pointer::clickableObjects()) {
        if (const std::optional<Vec2> pixel = Pointer::pixelOver(*object)) pixels.push_back(*pixel);
    }
    player.tap(pixels.empty() ? anywhere() : random_.pick(pixels));
}

}  // namespace mire
