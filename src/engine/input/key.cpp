/*
 * Turns key names into keys and keys into characters, both through one table whose order must be
 * that of `Key`, since the enum's value is the index; the assertion beside it checks the length
 * alone.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace mire {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down",
    "Space", "Return", "Keypad Enter", "Escape", "Backspace", "Tab",
    "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "-", "=", ",", ".", "/", "\\", ";", "'", "`", "[", "]",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

// Takes an unsigned char because `std::tolower` is undefined for negative values, which a plain
// char may hold.
char lowerCase(unsigned char character) { return static_cast<char>(std::tolower(character)); }

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        // Both sides are lowered, so "left shift" finds "Left Shift". The whole name must match.
        if (std::ranges::equal(kNames[i], name, {}, lowerCase, lowerCase)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

char characterOf(Key key) {
    if (key == Key::space) return ' ';
    if (key == Key::backspace) return '\b';
    if (key == Key::enter || key == Key::keypadEnter) return '\r';
    const std::string_view name = kNames[static_cast<int>(key)];
    // A one-character name is what the key types: "A" gives 'a' and "-" gives '-', while "Left"
    // gives 0.
    return name.size() == 1 ? lowerCase(name.front()) : 0;
}

}  // namespace mire
