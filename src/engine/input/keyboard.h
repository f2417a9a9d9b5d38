#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mire {

/// Applies `Input::typedText` to a line of UTF-8: a backspace takes off the last character, other control characters
/// are skipped, and the rest is appended while the line is shorter than `maxCharacters`.
void applyTyping(std::string& line, std::string_view typed, std::size_t maxCharacters = SIZE_MAX);

/// The system's on-screen keyboard. Where there is none, `text` follows the real keyboard all the same.
struct OnScreenKeyboard {
    std::string text;
    /// Return puts it away.
    bool showing = true;

    /// It takes what is typed from the next frame on, until another is opened or the last handle to it is dropped.
    static std::shared_ptr<OnScreenKeyboard> open(std::string initialText = "");
    /// The one that takes what is typed, if any.
    static std::shared_ptr<OnScreenKeyboard> current();
};

}  // namespace mire
