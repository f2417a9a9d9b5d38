#pragma once

#include <bitset>
#include <string_view>

#include "engine/input/feed.h"
#include "engine/object.h"

namespace mire {

/// A pair of hands on the mouse, the keyboard and a gamepad. It only makes input events: the game sees a press in its
/// next frame, and the release of a tap in the frame after. Positions are screen pixels.
class Player {
public:
    /// The pixel at those fractions of the view, from its bottom left.
    static Vec2 inView(float x, float y);
    /// The pixel that shows that point of the world.
    static Vec2 over(Vec2 worldPoint);

    void moveTo(Vec2 pixel);
    /// Moves there and holds the left button, if it is not held already.
    void press(Vec2 pixel);
    void release();
    void tap(Vec2 pixel);
    void scroll(float notches) { InputFeed::mouseWheel(notches); }

    /// Taps where the object takes a press or, if there is no such place, on its position. False if it is out of view.
    bool click(const Object& object);
    /// Clicks the active object of that name, by preference one that takes the press. Throws if none is in view.
    void click(std::string_view objectName);

    /// May be called in every frame: only a change is an event. Going down also types the key's character.
    void hold(Key key, bool held = true);
    void release(Key key) { hold(key, false); }
    void tap(Key key);
    /// Enters UTF-8 text without pressing any key.
    void type(std::string_view text) { InputFeed::text(std::string(text)); }

    void hold(PadButton button, bool held = true) { InputFeed::padButton(button, held); }
    void release(PadButton button) { hold(button, false); }
    void tap(PadButton button);
    void tiltStick(Vec2 tilt) { InputFeed::padStick(tilt); }

    void letGoOfEverything();

private:
    std::bitset<kKeyCount> heldKeys_;
};

}  // namespace mire
