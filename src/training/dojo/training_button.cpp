/*
 * Handles a choice in the grand dojo. A press fills the shared panel from this button's game,
 * points the play button at its scene and may ask the score server for a world ranking. The answer
 * comes later, when another button may have taken over the panel, so `playButton->scene` serves as
 * the record of which game is on show. The store platform's board gives the same line by way of
 * two callbacks.
 */
#include "training/dojo/training_button.h"

#include <cctype>

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/scene_buttons.h"
#include "shell/widgets/skill_bar.h"
#include "text/translator.h"
#include "training/game_ender.h"
#include "training/online/leaderboards.h"
#include "training/online/score_server.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {
namespace {

// Looked up by the number of the world, so the order must follow `Worlds`. The City has no word
// here, and `at` would throw for it.
constexpr std::array kWorldWords{Word::farm, Word::forest, Word::mountains, Word::desert, Word::swamp};
// Shifts the frame slightly in z, so that it does not share the button's depth.
constexpr Vec3 kHighlightLift{0, 0, -0.01f};
/// The play button's place in the gamepad's list.
constexpr int kPlaySelection = 26;

}  // namespace

std::string TrainingButton::Capitalise(std::string input) {
    for (char& letter : input) {
        // `std::toupper` and `std::tolower` are undefined for negative values, which a plain
        // `char` may hold, hence the unsigned byte. The first letter is told from the rest by its
        // address.
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(&letter == input.data() ? std::toupper(byte) : std::tolower(byte));
    }
    return input;
}

// Only English can run the two together: "Farm power training".
std::string TrainingButton::titleText() const {
    const std::string place = Translator::GetTranslation(kWorldWords.at(static_cast<std::size_t>(world)));
    const std::string training = Translator::GetTranslation(trainingWord(skill));
    const bool english = Translator::language == Translator::Language::english;
    return english ? Capitalise(place + " " + training) : place + ": " + training;
}

void TrainingButton::onMouseDown() {
    highlight->setActive(true);
    highlight->setPosition(object().position() + kHighlightLift);
    introRightSide->setActive(false);
    rightSide->setActive(true);
    screenshotSR->image = screenshot;

    // The panel's icons, backgrounds and text colours are arrays in the order of the skills'
    // numbers.
    const auto number = static_cast<std::size_t>(skill);
    title->setText(titleText());
    title->color = skillTextColours[number];
    titleBGSR->image = skillBGs[number];
    iconSR->image = skillIcons[number];
    titleBGSR->color = Levels::GetColour(skill);
    yourBest->setText(bestScoreText(GetSceneName()));
    // Clears the line of the game chosen before, which would otherwise stay up until an answer
    // came, or for good if none did.
    worldRanking->setText("");
    // A game without a score above zero has nothing to submit, so its ranking stays blank.
    if (Highscores::GetHighScore(GetSceneName()) > 0) GetWorldRanking();

    playButton->scene = GetSceneName();
    OverworldGlobals::grandDojo = true;
    if (const auto selector = scene().find<GamepadButtonSelector>()) selector->GoToSelection(kPlaySelection);
}

std::string TrainingButton::GetRank(float percent) {
    const Rank rank = rankFor(percent, rankColours);
    rankColourString = rank.colour;
    return rank.letter;
}

void TrainingButton::GetWorldRanking() {
    if (!ZEPFacebook::id.empty()) startRoutine(GetRanking());
}

Routine TrainingButton::GetRanking() {
    Log::info("submitting");
    const auto options =
        ScoreServer::scoreRequest(ZEPFacebook::id, Highscores::GetHighScore(GetSceneName()), GetSceneName());
    // No request could be made, so the routine ends and the ranking stays blank.
    if (!options) co_return;
    const HttpRequest request(*options);
    co_await request.finished();
    if (ScoreServer::reportFailure(request, "Error uploading duck: ")) co_return;
    Log::info("{}", cutText(request.text(), ServerText::kLogCharacters));
    // Only the place and the total are shown here, so the rows are not read.
    const std::optional<ScoreReply> reply = parseScoreHead(withoutStatus(request.text()));
    if (!reply) {
        Log::info("A malformed rank line");
        co_return;
    }
    // The detail panel has moved on to another game while this one's answer was on its way.
    if (playButton->scene != GetSceneName()) co_return;
    // Called for `rankColourString` alone; the letter it returns is dropped, as `rankLine` makes
    // the whole text.
    GetRank(static_cast<float>(topPercent(reply->position, reply->total)));
    worldRanking->setText(rankLine(reply->position, reply->total, rankColours));
}

void TrainingButton::GetSteamRanking() {
    // The callbacks may run after the button has gone, so they hold a `Ref` and test it before
    // use.
    const Ref<TrainingButton> self = *this;
    const std::string board = GetSceneName();
    const int best = static_cast<int>(Highscores::GetHighScore(board));
    Leaderboards::current().upload(
        board, best, [self, board](Leaderboards::Result result, const Leaderboards::Entry& entry) {
            if (!self) return;
            if (result != Leaderboards::Result::ok) {
                Log::info("Could not upload score to leaderboard {}", Leaderboards::name(result));
                return;
            }
            Log::info("You are now rank {}", entry.globalRank);
            // Copied out because `entry` is only a reference, and the inner callback runs once the
            // count has arrived.
            const int rank = entry.globalRank;
            // The upload gives the player's place but not the number of players, which takes a
            // second query.
            Leaderboards::current().count(board, [self, rank](Leaderboards::Result counted, int count) {
                if (!self || self->playButton->scene != self->GetSceneName()) return;
                // A failed count, or a rank that does not fit it, leaves the line empty.
                const bool ranked = counted == Leaderboards::Result::ok && isRankInRange(rank, count);
                self->worldRanking->setText(ranked ? rankLine(rank, count, self->rankColours) : "");
            });
        });
}

}  // namespace mire
