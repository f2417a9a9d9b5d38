#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mire {

/// The store platform's leaderboards, one a mini-game, named after its scene. The platform's client does not come with
/// the game, so `current` answers "no client" unless a board of our own has been put in its place (the debug tools and
/// the tests use `MemoryLeaderboards`). Answers may come at once or in a later frame.
class Leaderboards {
public:
    enum class Result { ok, noClient, notFound };
    struct Entry {
        int globalRank = 0;
        std::string playerName, score;
    };

    virtual ~Leaderboards() = default;

    /// Keeps the better of the old and the new score; answers with the player's entry as it now stands.
    virtual void upload(const std::string& board, int score, std::function<void(Result, const Entry&)> done) = 0;
    /// Ranks `first` to `last`, from 1.
    virtual void entries(const std::string& board, int first, int last,
                         std::function<void(Result, const std::vector<Entry>&)> done) = 0;
    virtual void count(const std::string& board, std::function<void(Result, int)> done) = 0;

    static Leaderboards& current();
    static void use(std::unique_ptr<Leaderboards> boards);
    static const char* name(Result result);
};

/// Boards in memory, for the player and any rivals put on them.
class MemoryLeaderboards : public Leaderboards {
public:
    explicit MemoryLeaderboards(std::string playerName) : player_(std::move(playerName)) {}

    void add(const std::string& board, const std::string& playerName, int score);

    void upload(const std::string& board, int score, std::function<void(Result, const Entry&)> done) override;
    void entries(const std::string& board, int first, int last,
                 std::function<void(Result, const std::vector<Entry>&)> done) override;
    void count(const std::string& board, std::function<void(Result, int)> done) override;

private:
    std::vector<Entry> ranked(const std::string& board) const;

    std::string player_;
    std::map<std::string, std::map<std::string, int>> boards_;
};

}  // namespace mire
