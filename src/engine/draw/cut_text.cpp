#include "engine/draw/cut_text.h"

#include <algorithm>
#include <vector>

#include <pango/pango.h>

namespace mire {

std::size_t characterBytes(std::string_view text) {
    const auto length = static_cast<std::size_t>(g_utf8_skip[static_cast<unsigned char>(text[0])]);
    return length <= text.size() && g_utf8_validate_len(text.data(), length, nullptr) ? length : 0;
}

std::string cutText(std::string_view text, int mostCharacters) {
    if (mostCharacters <= 0) return {};
    // The starts of the characters up to one past the most. Whether a reader sees a character end at some point
    // hangs only on what comes before that point and the character after it.
    std::vector<std::size_t> starts;
    std::string readable;  // the same bytes, as valid UTF-8 for the breaking rules
    std::size_t at = 0;
    while (at < text.size() && std::ssize(starts) <= mostCharacters) {
        const std::size_t length = std::max<std::size_t>(characterBytes(text.substr(at)), 1);  // a stray byte is one
        starts.push_back(at);
        readable += length > 1 || static_cast<unsigned char>(text[at]) < 0x80 ? text.substr(at, length) : "?";
        at += length;
    }
    if (std::ssize(starts) <= mostCharacters) return std::string(text);

    std::vector<PangoLogAttr> attributes(starts.size() + 1);
    pango_get_log_attrs(readable.data(), static_cast<int>(readable.size()), -1, pango_language_from_string("en"),
                        attributes.data(), static_cast<int>(attributes.size()));
    int kept = mostCharacters - 1;  // characters before the ellipsis
    while (kept > 0 && !attributes[kept].is_cursor_position) --kept;
    while (kept > 0 && text[starts[kept - 1]] == ' ') --kept;  // "the …" would look like a word that was lost

    std::string cut(text.substr(0, kept > 0 ? starts[kept] : 0));
    return cut += kEllipsis;
}

}  // namespace mire
