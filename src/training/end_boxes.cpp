#include "training/end_boxes.h"

#include "menus/save_buttons.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "training/game_ender.h"
#include "training/mini_game.h"

namespace mire {
namespace {

constexpr Vec2 kBoxSize{8.2f, 6.6f};
constexpr float kHeadY = 1.65f, kFirstLineY = 0.1f, kSecondLineY = -0.85f, kButtonsY = -2.25f;
constexpr Vec2 kHeadSize{7.2f, 1.8f}, kButtonSize{3.4f, 1.12f};
constexpr auto kWipe = Transition::Type::WIPE;

Object& addBox(Object& window, std::string name) {
    Object& box = addPanel(window, std::move(name), {0, -0.2f}, {kBoxSize, Word::trainingOver});
    addInset(box, "head", Depth::raised({0, kHeadY}), kHeadSize);

    leadBackToDojo(
        addButton(box, "back", {-1.9f, kButtonsY}, {.text = Word::back, .icon = "ui/back", .size = kButtonSize}));
    const ButtonStyle retry{.text = Word::retry, .icon = "ui/retry", .color = ButtonColor::green, .size = kButtonSize};
    addButton(box, "retry", {1.9f, kButtonsY}, retry).attach<ClickToTransitionToScene>("", kWipe, kWipe).restartScene =
        true;
    return box;
}

/// A line of the results, after its icon.
Label& addResult(Object& box, std::string name, float y, Image icon) {
    addIcon(box, "icon", {-3.05f, y}, std::move(icon), 0.75f);
    return addLabel(box, std::move(name), {0.55f, y}, "", bodyText({6, 0.85f}, TextSize::kButton, Align::left));
}

Object& addMainBox(Object& window) {
    Object& box = addBox(window, "mainBox");
    auto& results = box.attach<TrainingOver>();
    results.skillLevelProgress =
        addSkillBar(box.child("head").add("bar").scaled(1.15f), "skill", {}, MiniGame::skill());
    results.skillLevelProgress->trainingOver = true;
    results.levelText = addResult(box, "levels", kFirstLineY, "ui/star");
    results.coinText = addResult(box, "collected", kSecondLineY, "ui/coin");
    return box;
}

Object& addGrandDojoBox(Object& window, GameEnder& ender) {
    Object& box = addBox(window, "grandDojoBox");
    addIcon(box.child("head"), "icon", {-2.75f, 0}, skillIcon(MiniGame::skill()), 1.15f);
    ender.grandDojoScore = addLabel(box.child("head"), "score", {0.65f, 0}, "", bodyText({5.4f, 1.5f}, 0.56f));
    ender.yourBestText = addResult(box, "best", kFirstLineY, "ui/trophy");
    ender.grandDojoCoinText = addResult(box, "collected", kSecondLineY, "ui/coin");
    return box;
}

}  // namespace

void addEndBoxes(GameEnder& ender) {
    PopUp& popUp = addPopUp("trainingOver", {.panel = {.size = {}}});
    ender.trainingOver = popUp.object().with<ClickToSave>().with<PlaySoundOnEnable>(SFX::SoundEffect::menuWhoosh);
    ender.mainBox = addMainBox(popUp.window());
    ender.grandDojoBox = addGrandDojoBox(popUp.window(), ender);
}

Object& leadBackToDojo(Object& button) {
    return button.with<ClickToTransitionToScene>("Training", kWipe, kWipe).with<BackToGrandDojo>();
}

}  // namespace mire
