#pragma once

#include <array>
#include <set>

#include "engine/input/input.h"

namespace mire {

/// The arrow keys that a game keeps track of as they are held, from the keyboard and from on-screen buttons alike.
struct HeldKeys {
    std::array<Key, 3> keycanuse{Key::up, Key::left, Key::right};
    std::set<Key> key;

    /// Entry points for buttons: key `i` of `keycanuse` goes down or comes up.
    void Down(int i) { key.insert(keycanuse.at(static_cast<std::size_t>(i))); }
    void Up(int i) { key.erase(keycanuse.at(static_cast<std::size_t>(i))); }
    /// Adds the keys pressed in this frame and takes away those released.
    void readKeyboard();
    bool held(Key which) const { return key.contains(which); }
};

}  // namespace mire
