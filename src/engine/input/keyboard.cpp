/*
 * Edits a line of UTF-8 by whole characters and remembers which on-screen keyboard was opened
 * last.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

namespace mire {
namespace {

// Weak, so that the callers' handles alone keep the keyboard alive.
std::weak_ptr<OnScreenKeyboard> opened;

bool beginsCharacter(unsigned char byte) { return (byte & 0xc0) != 0x80; }

// Takes off trailing continuation bytes, then the lead byte: "é", two bytes long, goes as one. An
// empty line stays empty.
void dropLastCharacter(std::string& line) {
    while (!line.empty() && !beginsCharacter(line.back())) line.pop_back();
    if (!line.empty()) line.pop_back();
}

}  // namespace

void applyTyping(std::string& line, std::string_view typed, std::size_t maxCharacters) {
    // Decided at a character's first byte and kept for its continuation bytes, so the limit cannot
    // split a character.
    bool taking = false;
    for (const unsigned char byte : typed) {
        if (byte == '\b') dropLastCharacter(line);
        if (beginsCharacter(byte)) {
            const std::size_t length = std::ranges::count_if(line, beginsCharacter);
            taking = byte >= ' ' && length < maxCharacters;
        }
        if (taking) line += static_cast<char>(byte);
    }
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string initialText) {
    auto keyboard = std::make_shared<OnScreenKeyboard>(OnScreenKeyboard{.text = std::move(initialText)});
    opened = keyboard;
    return keyboard;
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::current() { return opened.lock(); }

}  // namespace mire
