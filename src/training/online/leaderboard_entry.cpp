/*
 * Builds a ranking row of three text cells whose name may arrive later. The template attaches the
 * behaviour and its labels, Init writes the texts and notes a profile id that is still to be
 * resolved, and start or onEnable launches the request. That noted id is the state they share:
 * while it is not empty, a name is still owed.
 */
#include "training/online/leaderboard_entry.h"

#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {
namespace {

constexpr float kTextSize = 0.3f;

Ref<Label> addCell(Object& row, const char* name, float x, float width, Align align) {
    return row.add(name, {x, 0})
        .attach<Label>(
            "", TextStyle{.size = kTextSize, .align = align, .box = {width, 0.45f}, .wrap = false, .plain = true});
}

}  // namespace

Color LeaderboardEntry::colourOfRow(int index) {
    switch (index) {
        case 0: return kGold;
        case 1: return kSilver;
        case 2: return kBronze;
        default: return Color{1, 1, 1};
    }
}

void LeaderboardEntry::Init(const std::string& position, const std::string& name, const std::string& score,
                            Color colour, bool lookUpName) {
    positionText->setText(position);
    nameText->setText(lookUpName ? "..." : cutText(name, ServerText::kNameCharacters));
    scoreText->setText(cutText(score, ServerText::kScoreCharacters));
    for (const Ref<Label>& label : {positionText, nameText, scoreText}) label->color = colour;
    profileToLookUp_ = lookUpName ? name : "";
}

void LeaderboardEntry::start() { askForTheName(); }

// Hiding a row ends the look-up with its other routines, so one that is shown again without its name asks again.
void LeaderboardEntry::onEnable() { askForTheName(); }

// Both start and onEnable come here, so the running check keeps a second request from starting
// beside the first.
void LeaderboardEntry::askForTheName() {
    if (!profileToLookUp_.empty() && !isRunning(lookUp_)) lookUp_ = startRoutine(lookUpName());
}

Routine LeaderboardEntry::lookUpName() {
    // The id is cleared only after this wait, so a look-up cut short by hiding the row leaves it
    // for the next onEnable.
    co_await ZEPFacebook::GetNameFromID(profileToLookUp_, nameText);
    // Answered, or failed for good.
    profileToLookUp_.clear();
}

Template LeaderboardEntry::row() {
    return {"leaderboardEntry", [](Object& row) {
                auto& entry = row.attach<LeaderboardEntry>();
                // Init writes to all three labels, so they have to be set here first.
                entry.positionText = addCell(row, "position", -2.35f, 0.9f, Align::left);
                entry.nameText = addCell(row, "name", -0.2f, 3.2f, Align::left);
                entry.scoreText = addCell(row, "score", 2.2f, 1.3f, Align::right);
            }};
}

}  // namespace mire
