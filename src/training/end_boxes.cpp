/*
 * Builds the pop-up shown when a training game is over, with two boxes in one window: a plain one
 * with skill bar, levels and coins, and a wider one for the grand dojo with score, best and
 * rankings. Both get the same column of results with back and retry buttons. The texts start
 * empty, and the references to them are left in `TrainingOver` and `GameEnder` to be filled.
 * `RankingsBoard` then watches the ranking lists each frame and decides on the hint and the
 * friends' tab.
 */
#include "training/end_boxes.h"

#include <optional>

#include "menus/save_buttons.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "training/game_ender.h"
#include "training/mini_game.h"
#include "training/online/leaderboard_entry.h"
#include "training/online/social.h"

namespace mire {
namespace {

constexpr Vec2 kBoxSize{8.8f, 6.6f};
/// The grand dojo's is wider, for the rankings beside the results.
constexpr Vec2 kGrandDojoBoxSize{12.9f, 7.8f};
// The results' column centres on -3.125, near the middle of the left half, and the rankings on
// 3.25. At 5.9 wide, the rankings end at 6.2, inside the box's edge at 6.45.
constexpr float kRankingsX = 3.25f, kResultsX = -kGrandDojoBoxSize.x / 4 + 0.1f;
constexpr Vec2 kRankingsSize{5.9f, 5.5f};
constexpr float kHeadY = 1.65f, kFirstLineY = 0.1f, kSecondLineY = -0.85f, kButtonsY = -2.25f;
constexpr Vec2 kHeadSize{7.2f, 1.8f}, kButtonSize{3.4f, 1.12f};
constexpr auto kWipe = Transition::Type::WIPE;

/// The results, with the back and retry buttons under them, in a column about `x`.
Object& addResults(Object& box, float x, float width) {
    Object& column = box.add("results", {x, 0});
    addInset(column, "head", Depth::raised({0, kHeadY}), {width - 1, kHeadSize.y});
    // In a narrow column the buttons keep clear of the box's edge.
    const float buttonX = std::min(1.9f, width / 4);
    // In the plain box, 8.8 wide, the buttons keep their full 3.4 and stand 1.9 from the middle.
    // In the grand dojo's column of 6.45 they shrink to 2.875 and stand about 1.61 away, which
    // leaves 0.35 between them.
    const Vec2 buttonSize{std::min(kButtonSize.x, width / 2 - 0.35f), kButtonSize.y};
    leadBackToDojo(
        addButton(column, "back", {-buttonX, kButtonsY}, {.text = Word::back, .icon = "ui/back", .size = buttonSize}));
    const ButtonStyle retry{.text = Word::retry, .icon = "ui/retry", .color = ButtonColor::green, .size = buttonSize};
    addButton(column, "retry", {buttonX, kButtonsY}, retry)
        .attach<ClickToTransitionToScene>("", kWipe, kWipe)
        .restartScene = true;
    return column;
}

Object& addBox(Object& window, std::string name, Vec2 size = kBoxSize, float resultsX = 0) {
    Object& box = addPanel(window, std::move(name), {0, -0.2f}, {size, Word::trainingOver});
    // A column at 0 has the box to itself and takes its full width; a shifted one shares the box
    // and gets half.
    addResults(box, resultsX, resultsX == 0 ? size.x : size.x / 2);
    return box;
}

/// A line of the results, after its icon.
Label& addResult(Object& box, std::string name, float y, Image icon, float width = 7.5f) {
    // Relies on `addBox` having made the child "results" first.
    Object& results = box.child("results");
    addIcon(results, "icon", {-width / 2 + 0.4f, y}, std::move(icon), 0.75f);
    // The label starts where the icon's room ends. At the default width of 7.5 the icon centres on
    // -3.35, and the text, 6.1 wide about 0.55, begins at -2.5.
    return addLabel(results, std::move(name), {0.55f, y}, "",
                    bodyText({width - 1.4f, 0.85f}, TextSize::kButton, Align::left));
}

Object& addMainBox(Object& window) {
    Object& box = addBox(window, "mainBox");
    auto& results = box.attach<TrainingOver>();
    // The bar goes inside the inset at the head of the column.
    results.skillLevelProgress =
        addSkillBar(box.child("results").child("head").add("bar").scaled(1.15f), "skill", {}, MiniGame::skill());
    results.skillLevelProgress->trainingOver = true;
    results.levelText = addResult(box, "levels", kFirstLineY, "ui/star");
    results.coinText = addResult(box, "collected", kSecondLineY, "ui/coin");
    return box;
}

/// Asks a player who is not connected to connect, says so when the server has failed a connected one, and offers the
/// friends' list once it has come.
class RankingsBoard : public Behaviour {
public:
    RankingsBoard(GameEnder& ender, Label& hint, Object& tab) : ender_(ender), hint_(hint), tab_(tab) {}

    void update() override {
        // The friends' list counts as the one on show whenever it is active; otherwise the global
        // one is judged, even if it is still hidden.
        const Ref<Object>& shown = ender_->facebookScores->activeSelf() ? ender_->facebookScores : ender_->scores;
        // An active list without rows does not count as a ranking, so a hint can still appear over
        // it.
        const bool ranked = shown->activeSelf() && !shown->children().empty();
        // The order matters: rows on show silence both hints, and a missing connection comes
        // before a failed server. A connected player sees nothing until `submitted` is set, and is
        // told the server is unreachable only if there are still no rows then.
        const Hint hint = ranked                  ? Hint::none
                          : !ZEPFacebook::success ? Hint::connect
                          : ender_->submitted     ? Hint::unreachable
                                                  : Hint::none;
        // The label is touched only when the hint changes. `shownHint_` starts empty, which
        // differs from even `Hint::none`, so the first update always sets whether the label is
        // active.
        if (hint != shownHint_) {
            shownHint_ = hint;
            hint_->object().setActive(hint != Hint::none);
            if (hint == Hint::connect) hint_->setText(Translator::GetTranslation(Word::connectToFacebookForRankings));
            if (hint == Hint::unreachable) hint_->setText(Translator::GetTranslation("rankingsUnreachable"));
        }
        // The tab goes by the friends' rows, not by whether their list is active, so it stays in
        // place for switching back.
        tab_->setActive(!ender_->facebookScores->children().empty());
    }

private:
    enum class Hint { none, connect, unreachable };

    Ref<GameEnder> ender_;
    Ref<Label> hint_;
    Ref<Object> tab_;
    std::optional<Hint> shownHint_;
};

/// The rank line over the global rows, and the friends' rows in place of them at the press of a tab.
void addRankings(Object& box, GameEnder& ender) {
    Object& board = box.add("rankings", Depth::raised({kRankingsX, -0.05f}));
    board.with<Sprite>("ui/rounded", kRankingsSize).get<Sprite>().color = Palette::kPlate;
    TextStyle line = bodyText({kRankingsSize.x - 0.4f, 0.55f}, TextSize::kSmall);
    line.color = Palette::kCream;
    ender.topPercentGlobally = addLabel(board, "rank", {0, 2.3f}, "", line);

    TextStyle hint = bodyText({kRankingsSize.x - 0.8f, 2}, TextSize::kSmall);
    hint.color = Palette::kCream;
    Label& hintText = addLabel(board, "hint", {0, 0}, "", hint);

    ender.leaderboardEntry = LeaderboardEntry::row();
    // Both lists lie at the same place and start hidden, so no more than one should be active at a
    // time.
    ender.scores = board.add("scores", {0, 1.65f}).inactive();
    ender.facebookScores = board.add("facebookScores", {0, 1.65f}).inactive();
    // Copies of the references, for the tab's action to capture by value, as it runs long after
    // this function has returned.
    const Ref<Object> global = ender.scores, friends = ender.facebookScores;
    const ButtonStyle tab{.text = Word::facebookFriends, .color = ButtonColor::blue, .size = {2.9f, 0.8f}};
    // Under the board, and inside the box.
    Object& toggle = addButton(board, "friendsTab", {0, -3.2f}, tab, [global, friends] {
        // Read once before either list changes, so the two always end up opposite.
        const bool showFriends = !friends->activeSelf();
        friends->setActive(showFriends);
        global->setActive(!showFriends);
    });
    // Comes last because it needs the hint and the tab to exist.
    board.attach<RankingsBoard>(ender, hintText, toggle);
}

Object& addGrandDojoBox(Object& window, GameEnder& ender) {
    Object& box = addBox(window, "grandDojoBox", kGrandDojoBoxSize, kResultsX);
    // Half the box, 6.45, matching the width that `addBox` gives a shifted column.
    const float width = kGrandDojoBoxSize.x / 2;
    Object& head = box.child("results").child("head");
    addIcon(head, "icon", {-width / 2 + 0.85f, 0}, skillIcon(MiniGame::skill()), 1.05f);
    ender.grandDojoScore = addLabel(head, "score", {0.55f, 0}, "", bodyText({width - 2.4f, 1.5f}, 0.5f));
    // The lines keep their icons clear of the box's edge.
    ender.yourBestText = addResult(box, "best", kFirstLineY, "ui/trophy", width - 0.4f);
    // Here the line is 6.05 wide, so its icon centres on -2.625 within a column that reaches to
    // -3.225.
    ender.grandDojoCoinText = addResult(box, "collected", kSecondLineY, "ui/coin", width - 0.4f);
    addRankings(box, ender);
    return box;
}

}  // namespace

void addEndBoxes(GameEnder& ender) {
    PopUp& popUp = addPopUp("trainingOver", {.panel = {.size = {}}});
    ender.trainingOver = popUp.object().with<ClickToSave>().with<PlaySoundOnEnable>(SFX::SoundEffect::menuWhoosh);
    // Both boxes are built in the same window at the same position, and `ender` keeps a reference
    // to each.
    ender.mainBox = addMainBox(popUp.window());
    ender.grandDojoBox = addGrandDojoBox(popUp.window(), ender);
}

Object& leadBackToDojo(Object& button) {
    // "Training" is the scene of the world's dojo, so that is the target the button starts with.
    // `BackToGrandDojo` is added after the transition, on the same object.
    return button.with<ClickToTransitionToScene>("Training", kWipe, kWipe).with<BackToGrandDojo>();
}

}  // namespace mire
