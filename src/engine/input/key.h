#pragma once

#include <optional>
#include <string_view>

namespace mire {

// clang-format off
/// A key of the keyboard, by what is printed on it.
enum class Key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    left, right, up, down,
    space, enter, keypadEnter, escape, backspace, tab, insert, del, home, end, pageUp, pageDown,
    leftShift, rightShift, leftCtrl, rightCtrl, leftAlt, rightAlt,
    minus, equals, comma, period, slash, backslash, semicolon, quote, backquote, leftBracket, rightBracket,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::rightBracket) + 1;

/// The key with that SDL name ("A", "Left", "Return", "Left Shift"), in either case.
std::optional<Key> keyNamed(std::string_view name);
/// What the key types by itself on an English keyboard, or 0.
char characterOf(Key key);

}  // namespace mire
