#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mire {

/// The letter colours, from "S" to "F".
using RankColours = std::array<std::string, 6>;
inline const RankColours kRankColours{"#f1f442", "#bef441", "#41b2f4", "#9741f4", "#df41f4", "#f44141"};

struct Rank {
    std::string letter, colour;
};

/// Of position 1 (the best) to `total`: (position - 1) / total as a whole percent, halves to even; 100 for a position
/// that is not in range.
int topPercent(int position, int total);
/// Whether a place can be ranked: 1 to `total`. A rank line is shown for no other.
bool isRankInRange(int position, int total);

/// "S" below 5 percent, down to "F" from 80.
Rank rankFor(float percent, const RankColours& colours = kRankColours);

/// "<#f1f442>Rank S</color> (#1 globally)", or "... (Top 17% globally)". Only the first place is "#1"; another that
/// rounds to 0 percent still reads as the top 1 percent.
std::string rankLine(int position, int total, const RankColours& colours = kRankColours);

/// What the score server answers: "12/340,id|score-id|score,..." after an optional status text.
struct ScoreReply {
    struct Row {
        std::string name, score;
    };
    int position = 0, total = 0;
    /// In the reply's order, up to the first that cannot be read; empty rows are left out.
    std::vector<Row> rows;
};

/// The place and the total of the text before the first ",", with no rows. Empty when that is not two whole numbers
/// about a "/" with a place from 1 to the total, which is logged. White space around each value is allowed, here and
/// below, since a server may end its reply with a line break.
std::optional<ScoreReply> parseScoreHead(std::string_view reply);
/// The head and up to `maxRows` rows; empty when the head cannot be read or when no rows follow it.
std::optional<ScoreReply> parseScoreReply(std::string_view reply,
                                          std::size_t maxRows = std::numeric_limits<std::size_t>::max());

/// Drops the status texts that may stand anywhere in a reply.
std::string withoutStatus(std::string reply);

}  // namespace mire
