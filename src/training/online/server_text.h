#pragma once

/// How much of a text that a server gave is shown: enough for any real one, and little enough for its label to lay it
/// out at once. A longer text is cut with `cutText`.
namespace mire::ServerText {

/// A player's or a friend's name, in a row, on a card or in a list: as many wide letters as fit on an opponent's card.
inline constexpr int kNameCharacters = 16;
/// The player's first name in the host's greeting, which has room for two lines.
inline constexpr int kGreetingNameCharacters = 32;
/// A score cell of a ranking row.
inline constexpr int kScoreCharacters = 10;
/// What the social network's wrapper reports on its way, for a developer.
inline constexpr int kReportCharacters = 160;
/// A reply in a log line: enough to tell what came, without copying a long one whole every time.
inline constexpr int kLogCharacters = 2000;

}  // namespace mire::ServerText
