// The grand dojo's rankings in the training-over box: the score server's two lists and the store platform's board.
#include <cmath>

#include "core/highscores.h"
#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "training/game_ender.h"
#include "training/online/leaderboard_entry.h"
#include "training/online/leaderboards.h"
#include "training/online/score_server.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {
namespace {

// Both the number of places asked for and the limit on the rows drawn.
constexpr int kStoreBoardRows = 7;

std::string storedBest() { return fmt::format("{}", Highscores::GetHighScore(scene().name())); }

}  // namespace

std::string GameEnder::GetRank(float percent) {
    const Rank rank = rankFor(percent, rankColours);
    rankColourString = rank.colour;
    return rank.letter;
}

Object& GameEnder::addRow(Object& parent, float y) { return instantiate(leaderboardEntry, parent, {0, y}); }

// Only children that contain a `LeaderboardEntry` go, so anything else placed under the same
// parent stays when a list is rebuilt.
void GameEnder::clearRows(Object& parent) {
    for (const Ref<Object>& row : parent.children()) {
        if (row->find<LeaderboardEntry>()) row->destroy();
    }
}

void GameEnder::PopulateLeaderboard(std::string data, bool facebook) {
    Log::info("Populating leaderboard with: {}", data);
    // Rows beyond those that the board holds are neither read nor made.
    const std::optional<ScoreReply> reply =
        parseScoreReply(withoutStatus(std::move(data)), static_cast<std::size_t>(LeaderboardEntry::kMostRows));
    // Checked before any row is cleared, so a malformed reply leaves the list as it was.
    if (!reply) {
        Log::info("A malformed ranking");
        return;
    }
    if (!facebook) topPercentGlobally->setText(rankLine(reply->position, reply->total, rankColours));
    // Called for its side effect on `rankColourString`; the letter is dropped. It runs for both
    // lists, so after a full submission the colour is that of the friends' list, which comes
    // second.
    GetRank(static_cast<float>(topPercent(reply->position, reply->total)));

    Object& parent = facebook ? *facebookScores : *scores;
    clearRows(parent);
    // The player's own row stands apart from the list. Its place comes from the server, but its
    // score is the best stored on this device.
    addRow(parent, LeaderboardEntry::kOwnRowY)
        .get<LeaderboardEntry>()
        .Init(std::to_string(reply->position) + ".", ZEPFacebook::me.id, storedBest(), LeaderboardEntry::kOwn);
    // Counts from 0 for the offset and the colour and from 1 in print: the third row lies two
    // pitches down and reads "3.".
    int place = 0;
    for (const ScoreReply::Row& row : reply->rows) {
        addRow(parent, -LeaderboardEntry::kRowPitch * static_cast<float>(place))
            .get<LeaderboardEntry>()
            .Init(std::to_string(place + 1) + ".", row.name, row.score, LeaderboardEntry::colourOfRow(place));
        ++place;
    }
}

// Sends two requests, one after the other. The best is read once, so both carry the same score,
// and a failure of the global one doesn't keep the friends' from being tried.
Routine GameEnder::SubmitScore() {
    const float best = Highscores::GetHighScore(scene().name());
    Log::info("submitting");
    // Without a value there is nothing to send, and the routine goes straight on to the friends'
    // list.
    if (const auto global = ScoreServer::scoreRequest(ZEPFacebook::me.id, best, scene().name())) {
        // The request has to outlive the wait, since its reply is read afterwards. As a local of
        // the routine it does.
        const HttpRequest request(*global);
        co_await request.finished();
        if (!ScoreServer::reportFailure(request, "Error uploading duck: ")) {
            Log::info("{}", cutText(request.text(), ServerText::kLogCharacters));
            scores->setActive(true);
            PopulateLeaderboard(request.text(), false);
        }
    }
    Log::info("submitting facebook");
    const auto friends =
        ScoreServer::scoreRequest(ZEPFacebook::me.id, best, scene().name(), ZEPFacebook::GetFriendsListString());
    if (!friends) co_return;
    const HttpRequest request(*friends);
    co_await request.finished();
    if (ScoreServer::reportFailure(request, "Error uploading duck: ")) co_return;
    Log::info("{}", cutText(request.text(), ServerText::kLogCharacters));
    PopulateLeaderboard(request.text(), true);
}

Routine GameEnder::submitAndSayWhenDone() {
    co_await SubmitScore();
    // Reached by each way out of `SubmitScore()`, its early returns included, so a failed
    // submission also counts as finished.
    submitted = true;
}

void GameEnder::SubmitScoreToSteam() {
    scores->setActive(true);
    // The board takes whole numbers. In the default rounding mode a half goes to the even
    // neighbour, so 120.5 is sent as 120 and 121.5 as 122.
    UploadScoreToSteam(scene().name(), static_cast<int>(std::nearbyint(Highscores::GetHighScore(scene().name()))));
}

void GameEnder::UploadScoreToSteam(const std::string& leaderboardName, int score) {
    // The answer may come after the scene has been left. The callbacks therefore hold a `Ref` and
    // test it before they touch anything.
    const Ref<GameEnder> self = *this;
    Leaderboards::current().upload(
        leaderboardName, score, [self, leaderboardName](Leaderboards::Result result, const Leaderboards::Entry& entry) {
            if (!self) return;
            if (result != Leaderboards::Result::ok) {
                Log::info("{} Could not upload score to leaderboard: {}", leaderboardName, Leaderboards::name(result));
                return;
            }
            Log::info("You are now rank {}", entry.globalRank);
            // Stored before the list is requested, because the player's own row and the rank line
            // are made from these two fields.
            self->steamRank = entry.globalRank;
            self->steamName = entry.playerName;
            self->PopuateLeaderboardFromSteam(leaderboardName);
        });
}

// Expects an upload to have set `steamRank` and `steamName`; before one, the player's own row
// would read "0." with no name. The rows are drawn as soon as the entries arrive, and the total is
// asked for only then.
void GameEnder::PopuateLeaderboardFromSteam(const std::string& leaderboardName) {
    const Ref<GameEnder> self = *this;
    Leaderboards::current().entries(
        leaderboardName, 1, kStoreBoardRows,
        [self, leaderboardName](Leaderboards::Result result, const std::vector<Leaderboards::Entry>& entries) {
            if (!self) return;
            if (result != Leaderboards::Result::ok) {
                Log::info("Could not load leaderboard");
                return;
            }
            Object& parent = *self->scores;
            self->clearRows(parent);
            // The board's names are names already, not profile ids.
            self->addRow(parent, LeaderboardEntry::kOwnRowY)
                .get<LeaderboardEntry>()
                .Init(std::to_string(self->steamRank) + ".", self->steamName, storedBest(), LeaderboardEntry::kOwn,
                      false);
            // The board may return fewer entries than were asked for, so the smaller number rules.
            // The index sets a row's position and colour, while the printed number is the board's
            // own rank.
            for (int index = 0; index < std::min(kStoreBoardRows, static_cast<int>(entries.size())); ++index) {
                const Leaderboards::Entry& entry = entries[static_cast<std::size_t>(index)];
                self->addRow(parent, -LeaderboardEntry::kRowPitch * static_cast<float>(index))
                    .get<LeaderboardEntry>()
                    .Init(std::to_string(entry.globalRank) + ".", entry.playerName, entry.score,
                          LeaderboardEntry::colourOfRow(index), false);
            }
            Leaderboards::current().count(leaderboardName, [self](Leaderboards::Result, int count) {
                if (!self) return;
                Log::info("LEADERBOARD COUNT: {}", count);
                // The rank dates from the upload and the count from a later call, so the two need
                // not agree. If they don't, the rank line keeps its earlier text.
                if (isRankInRange(self->steamRank, count)) {
                    self->topPercentGlobally->setText(rankLine(self->steamRank, count, self->rankColours));
                } else {
                    Log::info("A place outside its count: {}/{}", self->steamRank, count);
                }
            });
        });
}

}  // namespace mire
