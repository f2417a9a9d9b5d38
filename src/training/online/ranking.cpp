#include "training/online/ranking.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace mire {
namespace {

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

void eraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

int topPercent(int position, int total) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(position - 1) / total * 100));
}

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
    for (const Step& step : kSteps) {
        if (percent < step.below) return {step.letter, colours[step.colour]};
    }
    return {"F", colours[5]};
}

std::string rankLine(int position, int total, const RankColours& colours) {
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

std::optional<ScoreReply> parseScoreReply(std::string_view reply) {
    const std::size_t comma = reply.find(',');
    const std::string_view head = reply.substr(0, comma);
    const std::size_t slash = head.find('/');
    if (slash == std::string_view::npos || comma == std::string_view::npos) return {};
    const std::optional<int> position = wholeNumber(head.substr(0, slash));
    const std::optional<int> total = wholeNumber(head.substr(slash + 1));
    if (!position || !total || *position < 1 || *total < 1) return {};

    ScoreReply parsed{.position = *position, .total = *total};
    std::string_view rows = reply.substr(comma + 1);
    rows = rows.substr(0, rows.find(','));
    while (true) {
        const std::size_t dash = rows.find('-');
        const std::string_view row = rows.substr(0, dash);
        if (!row.empty()) {
            const std::size_t bar = row.find('|');
            if (bar == std::string_view::npos) break;
            const std::string_view rest = row.substr(bar + 1);
            parsed.rows.push_back({std::string(row.substr(0, bar)), std::string(rest.substr(0, rest.find('|')))});
        }
        if (dash == std::string_view::npos) break;
        rows.remove_prefix(dash + 1);
    }
    return parsed;
}

}  // namespace mire
