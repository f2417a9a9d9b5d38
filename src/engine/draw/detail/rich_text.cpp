/*
 * Splits marked-up text into plain characters and spans of style in a single pass. Each tag that
 * is understood adds a span at the current end of the plain text; anything else that starts with
 * `<` stays as text. Spans thus lie in order of their start, the first at 0, which the lookup by
 * byte depends on.
 */
#include "engine/draw/detail/rich_text.h"

#include <glib.h>

#include "engine/draw/cut_text.h"
#include "engine/hex_color.h"

namespace mire {
namespace {

constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

// Three digits are doubled, so `f80` becomes `ff8800`; any other count goes to the parser as it
// is.
std::optional<Color> hexColor(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() == 3 ? 2 : 1, digit);
    return parseHexColor(full);
}

std::optional<Color> colorOf(std::string_view tag) {
    constexpr std::string_view kLongForm = "color=#";
    if (tag.starts_with(kLongForm)) return hexColor(tag.substr(kLongForm.size()));
    return tag.size() == 7 && tag[0] == '#' ? hexColor(tag.substr(1)) : std::nullopt;
}

/// The tags that are open. A closing tag with none to close does nothing.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// Obeys the tag at the start of `text` and returns its length; 0 if there is none.
    std::size_t read(std::string_view text) {
        if (text[0] != '<') return 0;
        // Looking no further than the longest tag, 17 bytes, keeps a stray `<` cheap in a long
        // text.
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close == text.npos) return 0;

        const std::string_view tag = text.substr(1, close - 1);
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = std::max(0, bold - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const std::optional<Color> color = colorOf(tag)) {
            colors.push_back(*color);
        } else {
            return 0;
        }
        return close + 1;
    }
};

}  // namespace

RichText RichText::parse(std::string_view source, bool readTags, int mostCharacters) {
    RichText text;
    OpenTags open;
    // What comes after the character past the most is cut away unread.
    while (!source.empty() && text.characters_ <= mostCharacters) {
        if (const std::size_t tagLength = readTags ? open.read(source) : 0) {
            // A span states the whole style, not the change: `a<b>b</b>` gives the plain text `ab`
            // and spans at 0, 1 (bold) and 2.
            text.spans.push_back({text.plain.size(), open.bold > 0, {}});
            if (!open.colors.empty()) text.spans.back().color = open.colors.back();
            source.remove_prefix(tagLength);
        } else {
            const std::size_t length = characterBytes(source);
            text.plain += length ? source.substr(0, length) : "?";
            source.remove_prefix(length ? length : 1);
            ++text.characters_;
        }
    }
    if (text.characters_ > mostCharacters) text.cut(mostCharacters);
    return text;
}

// Spans that start at 0 are kept even if only the ellipsis is left, so that `spanAt` still finds
// one.
void RichText::cut(int mostCharacters) {
    plain = cutText(plain, mostCharacters);
    const std::size_t ellipsis = plain.size() - kEllipsis.size();
    // The ellipsis looks like the letters before it.
    std::erase_if(spans, [&](const Span& span) { return span.start > 0 && span.start >= ellipsis; });
    characters_ = static_cast<int>(g_utf8_strlen(plain.data(), static_cast<gssize>(plain.size())));
}

const RichText::Span& RichText::spanAt(std::size_t byte) const {
    // The search finds the first span that starts after `byte`; the one before it holds. Where
    // several start at one byte, the last read wins.
    return std::ranges::upper_bound(spans, byte, {}, &Span::start)[-1];
}

}  // namespace mire
