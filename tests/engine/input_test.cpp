/*
 * Checks how raw input becomes the state a game reads each frame, and how the main loop is paced.
 * Events are queued through the player or InputFeed, step takes them in, and Input is then asked
 * what is down, held or up. A press and its release are spread over separate frames, so most
 * expectations name one frame at a time. The pacing tests need no engine: they feed a FramePacer
 * the clock of a simulated display and add up the frames it asks for.
 */
#include "engine/input/input.h"

#include <numeric>

#include "engine/input/keyboard.h"
#include "engine/system/main_loop.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using InputTest = EngineTest;
using Phase = Touch::Phase;

/// "down held", "held", "up" or "".
std::string describe(bool down, bool held, bool up) {
    // A key that is held and up at once would read "heldup", which matches no expectation, so a
    // contradiction shows up as a failure.
    return std::string(down ? "down " : "") + (held ? "held" : "") + (up ? "up" : "");
}
std::string key(Key key) { return describe(Input::keyDown(key), Input::keyHeld(key), Input::keyUp(key)); }
std::string mouse() { return describe(Input::mouseDown(), Input::mouseHeld(), Input::mouseUp()); }
std::string button(const char* name) {
    return describe(Input::buttonDown(name), Input::buttonHeld(name), Input::buttonUp(name));
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenInOrder) {
    player.tap(Key::space);
    player.tap(Key::space);
    // Two taps take four frames, as each change gets a frame to be seen in, and the fifth is
    // quiet.
    for (const char* expected : {"down held", "up", "down held", "up", ""}) {
        step();
        EXPECT_EQ(key(Key::space), expected);
    }
}

TEST_F(InputTest, AQuickDragIsATouchThatBeginsAndEndsWhereItDid) {
    player.press({10, 20});
    player.moveTo({50, 60});
    player.release();
    player.moveTo({90, 90});

    step();
    EXPECT_EQ(mouse(), "down held");
    // The move made after the press waits for the next frame, so the touch begins where the finger
    // landed.
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, Phase::began);
    step();
    EXPECT_EQ(mouse(), "up");
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, Phase::ended);
    // The touch ends at the last place before the release. The move that followed the release is
    // held back one more frame and reaches only the mouse.
    EXPECT_EQ(Input::touches()[0].position, Vec2(50, 60));
    step();
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_EQ(Input::mousePosition(), Vec2(90, 90));
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
    InputFeed::fingerDown(7, {10, 10});
    InputFeed::fingerDown(8, {500, 10});
    step();
    EXPECT_EQ(mouse(), "down held");
    EXPECT_EQ(Input::touches().size(), 2u);

    InputFeed::fingerMove(8, {600, 10});
    step();
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));
    EXPECT_EQ(Input::touches()[0].phase, Phase::stationary);
    EXPECT_EQ(Input::touches()[1].phase, Phase::moved);

    InputFeed::fingerUp(7);
    // One finger lifts as another lands within the same frame. The mouse shows the release first
    // and the new press a frame later, and finger 8, still down all along, does not take over.
    InputFeed::fingerDown(9, {30, 30});
    step();
    EXPECT_EQ(mouse(), "up");
    step();
    EXPECT_EQ(mouse(), "down held");
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 30));
}

TEST_F(InputTest, KeysEaseTheAxesEvenWhilePausedAndTheStickDoesNot) {
    Time::timeScale = 0;
    player.hold(Key::d);
    player.hold(PadButton::down);
    step();
    // A held key moves the axis part of the way in the first frame and all the way within 0.2
    // seconds, although game time stands still.
    EXPECT_GT(Input::axis("Horizontal"), 0.1f);
    EXPECT_LT(Input::axis("Horizontal"), 0.5f);
    wait(0.2f);
    EXPECT_EQ(Input::axis("Horizontal"), 1);
    EXPECT_EQ(Input::axis("Vertical"), -1);

    player.release(Key::d);
    player.hold(Key::left);
    step();
    EXPECT_LT(Input::axis("Horizontal"), -0.1f) << "turning round is immediate";

    player.letGoOfEverything();
    // Lets the axis ease back to zero, so that what is read next comes from the stick alone.
    wait(0.2f);
    player.tiltStick({1, 0.1f});
    step();
    EXPECT_EQ(Input::axis("Horizontal"), 1);
    EXPECT_EQ(Input::axis("Vertical"), 0) << "within the dead zone";
}

TEST_F(InputTest, EachControlWorksJustItsOwnNamedButtons) {
    // Returns the names of the held buttons, joined in the order of the list: the pad's a button
    // works "A" and "Fire2" and so gives "AFire2". The control is generic, so pad buttons and keys
    // go through the same check.
    const auto held = [&](auto control) {
        player.letGoOfEverything();
        player.hold(control);
        // Two frames, for the release of the previous control and the press of this one.
        step(2);
        std::string names;
        for (const char* name : {"A", "B", "X", "Y", "Fire1", "Fire2", "Fire3", "Fire4", "L", "R", "Start"}) {
            if (Input::buttonHeld(name)) names += name;
        }
        return names;
    };
    EXPECT_EQ(held(PadButton::a), "AFire2");
    EXPECT_EQ(held(PadButton::b), "BFire1");
    EXPECT_EQ(held(PadButton::x), "XFire4");
    EXPECT_EQ(held(PadButton::y), "YFire3");
    EXPECT_EQ(held(Key::space), "Fire2");
    EXPECT_EQ(held(Key::x), "Fire1");
    // The letter key is not the pad button of the same name.
    EXPECT_EQ(held(Key::a), "");
    EXPECT_THROW(Input::buttonHeld("Jump"), std::invalid_argument);
    EXPECT_THROW(Input::axis("Axis 29"), std::invalid_argument);
}

TEST_F(InputTest, UnpluggingLetsGoOfWhatOnlyThatDeviceHeld) {
    InputFeed::padButton(PadButton::a, true, 0);
    InputFeed::padButton(PadButton::a, true, 1);
    InputFeed::joystickButton(19, true, 1);
    InputFeed::joystickButton(20, true, 1);
    InputFeed::joystickAxis(27, -1, 1);
    step();
    EXPECT_TRUE(Input::joystickButtonHeld(19));
    // Axes are numbered from 0 in the feed and from 1 in their names, so 27 is read as "Axis 28".
    EXPECT_EQ(Input::axis("Axis 28"), -1);

    InputFeed::unplug(1);
    step();
    // Device 0 still holds the button, so it stays held with neither an up nor a new down.
    EXPECT_EQ(button("A"), "held");
    EXPECT_FALSE(Input::joystickButtonHeld(19));
    EXPECT_EQ(Input::axis("Axis 28"), 0);
    InputFeed::unplug(0);
    step();
    EXPECT_EQ(button("A"), "up");
}

TEST_F(InputTest, LosingTheFocusReleasesEvenWhatWasJustPressed) {
    player.hold(Key::left);
    player.press({5, 5});
    InputFeed::releaseAll();
    // The press, though not yet seen when everything was released, still gets its frame; the
    // release follows in the second.
    step(2);
    EXPECT_EQ(key(Key::left), "up");
    EXPECT_EQ(mouse(), "up");
}

TEST_F(InputTest, TheRealKeyboardWritesOnTheOnScreenOne) {
    type("before");
    const auto keyboard = OnScreenKeyboard::open();
    type("Zoë");
    pressKey(Key::backspace);
    type("é");
    pressKey(Key::enter);
    // Text typed before the keyboard opened is not in it, and backspace takes off a whole
    // character, though it is two bytes long.
    EXPECT_EQ(keyboard->text, "Zoé");
    EXPECT_FALSE(keyboard->showing);
    EXPECT_EQ(Input::typedText(), "");
}

TEST(Typing, CountsCharactersAndNotBytes) {
    std::string line;
    // A backspace on an empty line does nothing. The first word is four characters but twelve
    // bytes, so the limit of 4 keeps it whole and drops the rest.
    applyTyping(line, "\bเป็ดน้อย", 4);
    EXPECT_EQ(line, "เป็ด");
}

/// The frames of each picture over ten seconds, as the main loop takes them. A picture shows at the first refresh after
/// `drawSeconds`, and the loop wakes up to half a millisecond later.
std::vector<int> pace(double refreshRate, double drawSeconds) {
    FramePacer pacer;
    std::vector<int> frames;
    for (double now = 0, last = 0; now < 10;) {
        // Sleeps until the pacer says the next frame is due, unless drawing has already taken
        // longer.
        now = std::max(now, last + pacer.secondsUntilDue());
        // Passes on the time since the last pass; the exchange yields the old value while storing
        // the new one.
        pacer.pass(now - std::exchange(last, now));
        frames.push_back(pacer.takeFrames());
        // Rounds up to the next refresh and adds a repeatable delay: the remainder runs from 0 to
        // 10 in steps of 0.05 ms, so the first picture is 0.35 ms late and the second 0.15 ms.
        now = std::ceil((now + drawSeconds) * refreshRate) / refreshRate + frames.size() * 7 % 11 * 0.00005;
    }
    return frames;
}

int total(const std::vector<int>& frames) { return std::accumulate(frames.begin(), frames.end(), 0); }

TEST(Pacing, SixtyFramesASecondOnAnyDisplay) {
    for (const double refreshRate : {30., 50., 59.94, 60., 60.05, 75., 144., 240.}) {
        EXPECT_NEAR(total(pace(refreshRate, 0.003)), 600, 2) << refreshRate;
    }
}

TEST(Pacing, JitterDoesNotBreakTheStride) {
    // The stride is the number of frames per picture, 2 on a 30 Hz display. A rate such as 50 Hz
    // has no fixed stride and is left to the total above.
    for (const auto& [refreshRate, stride] : {std::pair(59.94, 1), {60., 1}, {60.05, 1}, {144., 1}, {30., 2}}) {
        const std::vector<int> frames = pace(refreshRate, 0.003);
        EXPECT_LE(frames.size() - std::ranges::count(frames, stride), 2u) << refreshRate;
    }
}

// Half a second per picture is thirty frames' worth, of which four are run and the rest dropped.
TEST(Pacing, ASlowMachineCatchesUpByFourAtMost) { EXPECT_EQ(std::ranges::max(pace(60, 0.5)), 4); }

TEST(Pacing, OnlyALowerTargetIsHonoured) {
    Time::targetFrameRate = 30;
    EXPECT_NEAR(total(pace(60, 0.003)), 300, 2);
    Time::targetFrameRate = 300;
    EXPECT_NEAR(total(pace(240, 0.003)), 600, 2);
}

}  // namespace
}  // namespace mire
