#pragma once

#include <string>
#include <string_view>

namespace mire {

inline constexpr std::string_view kEllipsis = "…";

/// The bytes of the UTF-8 character at the start of `text`; 0 if they are no character.
std::size_t characterBytes(std::string_view text);

/// The text as it stands if it has at most `mostCharacters` code points; otherwise as much of its start as leaves room
/// for "…", which then ends it. It is cut between two characters as a reader sees them, never inside one: a letter
/// keeps its accents and tone marks. A byte that is no UTF-8 counts as one character. Its cost does not grow with the
/// length of the text, so it suits text from a server that may be of any size.
std::string cutText(std::string_view text, int mostCharacters);

}  // namespace mire
