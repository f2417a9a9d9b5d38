/*
 * Answers leaderboard calls through one installed object, which reports that there is no client
 * until another is put in its place. The in-memory kind keeps a best score for each player on a
 * board and works out the ranks afresh when asked. Both kinds run the callback before the call
 * returns, so a caller must be ready for it at once.
 */
#include "training/online/leaderboards.h"

#include <algorithm>

namespace mire {
namespace {

class NoClient : public Leaderboards {
    void upload(const std::string&, int, std::function<void(Result, const Entry&)> done) override {
        done(Result::noClient, {});
    }
    void entries(const std::string&, int, int, std::function<void(Result, const std::vector<Entry>&)> done) override {
        done(Result::noClient, {});
    }
    void count(const std::string&, std::function<void(Result, int)> done) override { done(Result::noClient, 0); }
};

std::unique_ptr<Leaderboards>& installed() {
    static std::unique_ptr<Leaderboards> boards = std::make_unique<NoClient>();
    return boards;
}

}  // namespace

Leaderboards& Leaderboards::current() { return *installed(); }

// The former object is destroyed here, so a reference taken from current() earlier must not be
// used afterwards.
void Leaderboards::use(std::unique_ptr<Leaderboards> boards) { installed() = std::move(boards); }

const char* Leaderboards::name(Result result) {
    switch (result) {
        case Result::ok: return "OK";
        case Result::noClient: return "NoClient";
        case Result::notFound: return "NotFound";
    }
    return "Unknown";
}

void MemoryLeaderboards::add(const std::string& board, const std::string& playerName, int score) {
    int& best = boards_[board][playerName];
    best = std::max(best, score);
}

// The map yields players in name order and the stable sort keeps that order for equal scores: Ann
// 50, Bob 70 and Cy 50 become Bob 1, Ann 2, Cy 3.
std::vector<Leaderboards::Entry> MemoryLeaderboards::ranked(const std::string& board) const {
    std::vector<Entry> entries;
    if (const auto found = boards_.find(board); found != boards_.end()) {
        for (const auto& [playerName, score] : found->second) entries.push_back({0, playerName, std::to_string(score)});
    }
    std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return std::stoi(entry.score); });
    for (std::size_t place = 0; place < entries.size(); ++place)
        entries[place].globalRank = static_cast<int>(place + 1);
    return entries;
}

void MemoryLeaderboards::upload(const std::string& board, int score, std::function<void(Result, const Entry&)> done) {
    add(board, player_, score);
    // The player was added just above, so the loop finds an entry and answers once, even when the
    // new score was the lower.
    for (const Entry& entry : ranked(board)) {
        if (entry.playerName == player_) return done(Result::ok, entry);
    }
}

void MemoryLeaderboards::entries(const std::string& board, int first, int last,
                                 std::function<void(Result, const std::vector<Entry>&)> done) {
    // An unknown board is not found, while a known one with no rank in the range answers ok with
    // an empty list.
    if (!boards_.contains(board)) return done(Result::notFound, {});
    std::vector<Entry> all = ranked(board), range;
    for (const Entry& entry : all) {
        if (entry.globalRank >= first && entry.globalRank <= last) range.push_back(entry);
    }
    done(Result::ok, range);
}

void MemoryLeaderboards::count(const std::string& board, std::function<void(Result, int)> done) {
    if (!boards_.contains(board)) return done(Result::notFound, 0);
    done(Result::ok, static_cast<int>(boards_.at(board).size()));
}

}  // namespace mire
