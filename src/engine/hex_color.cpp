/*
 * Reads a colour as one hexadecimal number, refusing stray characters and any length but six or
 * eight.
 */
#include "engine/hex_color.h"

#include <charconv>

namespace mire {

std::optional<Color> parseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Color::hex(value);
    // "ff800040" splits into ff8000 and an alpha of 64 / 255.
    if (digits.size() == 8) return Color::hex(value >> 8).withAlpha((value & 255) / 255.f);
    return {};
}

}  // namespace mire
