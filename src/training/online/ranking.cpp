/*
 * Turns a score server's text reply into a place, a total and rows, and turns a place into a
 * coloured rank line. The head of the reply is checked first, and rows are read only once it holds
 * a place within its total. For the rank line, the place becomes a whole percent, which then picks
 * the letter and colour.
 */
#include "training/online/ranking.h"

#include <cmath>

#include <fmt/format.h>

#include "core/parse.h"
#include "engine/log.h"

namespace mire {
namespace {

// The search goes on from the cut, so text that the cut joins up across it is not looked at again.
// The part must not be empty, or the loop would not end.
void eraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

int topPercent(int position, int total) {
    // This also keeps a total of 0 from the division, since no place lies in its range.
    if (!isRankInRange(position, total)) return 100;
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(position - 1) / total * 100));
}

bool isRankInRange(int position, int total) { return position >= 1 && position <= total; }

Rank rankFor(float percent, const RankColours& colours) {
    struct Step {
        float below;
        const char* letter;
        std::size_t colour;
    };
    static constexpr std::array<Step, 9> kSteps{{{5, "S", 0},
                                                 {10, "A+", 1},
                                                 {15, "A", 1},
                                                 {20, "A-", 1},
                                                 {25, "B+", 2},
                                                 {30, "B", 2},
                                                 {35, "B-", 2},
                                                 {50, "C", 3},
                                                 {80, "D", 4}}};
    // The first limit above the percent wins, so the steps must stay in rising order. Limits are
    // exclusive: 4 is an "S", but 5 is already an "A+".
    for (const Step& step : kSteps) {
        if (percent < step.below) return {step.letter, colours[step.colour]};
    }
    return {"F", colours[5]};
}

std::string rankLine(int position, int total, const RankColours& colours) {
    // Place 12 of 340 gives 11 / 340, or 3 percent, and so "Rank S" and "Top 3%".
    const int percent = topPercent(position, total);
    const Rank rank = rankFor(static_cast<float>(percent), colours);
    const std::string place =
        position <= 1 ? std::string(" (#1 globally)") : fmt::format(" (Top {}% globally)", std::max(percent, 1));
    return fmt::format("<{}>Rank {}</color>{}", rank.colour, rank.letter, place);
}

std::string withoutStatus(std::string reply) {
    eraseAll(reply, "Score added successfully");
    eraseAll(reply, "Score updated successfully");
    return reply;
}

std::optional<ScoreReply> parseScoreHead(std::string_view reply) {
    const std::string_view head = reply.substr(0, reply.find(','));
    const std::size_t slash = head.find('/');
    if (slash == std::string_view::npos) return {};
    const std::optional<int> position = Parse::integer(head.substr(0, slash));
    const std::optional<int> total = Parse::integer(head.substr(slash + 1));
    if (!position || !total) return {};
    if (!isRankInRange(*position, *total)) {
        Log::info("A place outside its count: {}/{}", *position, *total);
        return {};
    }
    return ScoreReply{.position = *position, .total = *total};
}

std::optional<ScoreReply> parseScoreReply(std::string_view reply, std::size_t maxRows) {
    const std::size_t comma = reply.find(',');
    std::optional<ScoreReply> parsed = parseScoreHead(reply);
    if (!parsed || comma == std::string_view::npos) return {};

    std::string_view rows = reply.substr(comma + 1);
    // The rows end at the next comma, and what follows it is not read.
    rows = rows.substr(0, rows.find(','));
    while (parsed->rows.size() < maxRows) {
        const std::size_t dash = rows.find('-');
        const std::string_view row = Parse::trim(rows.substr(0, dash));
        // In "11|90--12|85" the empty middle piece is skipped and does not count towards maxRows.
        // A piece without a bar ends the reading but keeps the rows before it.
        if (!row.empty()) {
            const std::size_t bar = row.find('|');
            if (bar == std::string_view::npos) break;
            // Only the second value is the score: "11|90|x" gives "11" and "90".
            const std::string_view rest = row.substr(bar + 1);
            parsed->rows.push_back({std::string(Parse::trim(row.substr(0, bar))),
                                    std::string(Parse::trim(rest.substr(0, rest.find('|'))))});
        }
        if (dash == std::string_view::npos) break;
        rows.remove_prefix(dash + 1);
    }
    return parsed;
}

}  // namespace mire
