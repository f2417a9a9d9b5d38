/*
 * Rates how hard the loaded scene's game should be and runs the card that it opens under. The
 * scene's name decides the world and the skill, and everything else follows from those two.
 * `addIntroCard` builds the card with empty tips, `start()` stops the clock and fills them in, and
 * `update()` looks for a press. `lateUpdate()` then acts on that press, fades blur and card, and
 * destroys the whole object.
 */
#include "training/mini_game.h"

#include <array>

#include "core/training_game.h"
#include "engine/draw/fill.h"
#include "engine/draw/groups.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/pointer.h"
#include "engine/scene.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "text/capitals.h"
#include "training/tutorials.h"

namespace mire {
namespace {

constexpr float kXPPerBand = 2000;

constexpr float kStartBlur = 4;
/// Blur radius a second. The second pass trails the first.
constexpr float kFirstPassFade = 10, kSecondPassFade = 7.5f;
constexpr float kCardLeavesSeconds = 0.14f;
constexpr Vec2 kCardSize{10, 5.2f};

/// One of the two texts, beside a picture.
Label& addTip(Object& panel, std::string name, float y, Image picture) {
    Object& row = addInset(panel, std::move(name), Depth::raised({0, y}), {kCardSize.x - 0.8f, 1.8f});
    addIcon(row, "icon", {-3.7f, 0}, std::move(picture), 1.15f);
    return addLabel(row, "text", {0.75f, 0}, "", bodyText({7.2f, 1.55f}, TextSize::kButton, Align::left));
}

}  // namespace

float MiniGame::GetMiniGameProgress() {
    const auto world = TrainingGame::worldIn(scene().name());
    const auto trained = TrainingGame::skillIn(scene().name());
    // Without a world the band lies below level 0.
    const float bandsBelow = world ? static_cast<float>(*world) : -1;
    // In the world numbered 1, 3000 XP gives 3000 / 2000 - 1 = 0.5. XP below the band clamps to 0
    // and XP beyond it to 1. Without a world the subtraction adds 1, so the result is 1 for any XP
    // from 0 up.
    return clamp01((trained ? Levels::GetXP(*trained) : 0) / kXPPerBand - bandsBelow);
}

Levels::Skills MiniGame::skill() { return TrainingGame::skillIn(scene().name()).value_or(Levels::Skills::power); }

std::string MiniGameIntro::GetTrainingType() {
    // The skill's value is the index, so this order has to follow that of `Levels::Skills`. A
    // value past the last entry makes `at` throw.
    constexpr std::array kTypes{"POWER", "SPEED", "DEFENCE", "HEALTH", "SPECIAL"};
    const auto skill = TrainingGame::skillIn(scene().name());
    return skill ? kTypes.at(static_cast<std::size_t>(*skill)) : "";
}

void MiniGameIntro::start() {
    Time::timeScale = 0;
    // `MiniGame::skill()` falls back to power, so a scene that trains nothing has to be recognised
    // by the empty type first, or its heading would name power.
    const Word heading = GetTrainingType().empty() ? Word::training : trainingWord(MiniGame::skill());
    title->setText(inCapitals(Translator::GetTranslation(heading)));
    if (const auto tutorial = Tutorials::GetCurrent()) {
        part1->setText(tutorial->mobilePart1);
        part2->setText(tutorial->mobilePart2);
    }
}

void MiniGameIntro::update() {
    pressed_ = Input::mouseDown() || Input::keyDown(Key::space) || GamepadDetector::GamepadButtonPushed();
    // A press made while a pop-up is open belongs to that pop-up and must not start the game as
    // well.
    pressed_ = pressed_ && !PopUp::anyOpen();
    if (pressed_ && !clicked) Pointer::claimPress();
}

// Time starts only now, so that the game's own steps have seen the press as one made while paused.
void MiniGameIntro::lateUpdate() {
    if (pressed_) dismiss();
    // In real-time mode the fade has to be held back until the click. Otherwise it runs on game
    // time, which stands still while the clock is stopped.
    if (ignoreTimeScale && !clicked) return;

    // A reference, so the subtraction below changes the material itself. From 4 at 10 a second the
    // blur lasts 0.4 s, well beyond the card's 0.14 s, and its end is what removes the object.
    float& blur = blurFirstPass->material.size;
    if (blur <= 0) return object().destroy();
    const float elapsed = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    blur -= kFirstPassFade * elapsed;
    blurSecondPass->material.size = blur - kSecondPassFade * elapsed;

    float& opacity = card->get<TintGroup>().color.a;
    opacity = moveTowards(opacity, 0, elapsed / kCardLeavesSeconds);
    // The card grows as it vanishes: scale 1 at full opacity, 1.06 at half, 1.12 at none.
    card->scaled(lerp(1.12f, 1, opacity));
}

void MiniGameIntro::dismiss() {
    Time::timeScale = 1;
    // A further press during the fade stops here, so the whistle sounds once.
    if (std::exchange(clicked, true)) return;
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::whistle, 0.6f);
    // Clicks are let through at once, not only when the blur has gone.
    for (const Ref<ClickArea>& shield : object().findAllInChildren<ClickArea>()) shield->setEnabled(false);
}

MiniGameIntro& addIntroCard(Object& parent, float z) {
    const Levels::Skills skill = MiniGame::skill();
    Object& root = parent.add("intro", {0, 0, z}).with<ClickArea>(kWholeView);
    auto& intro = root.attach<MiniGameIntro>();
    intro.blurFirstPass = root.add("blur").attach<ViewBlur>(kStartBlur);
    intro.blurSecondPass = root.add("blur").attach<ViewBlur>(kStartBlur);

    // The tint group covers the whole card, so one opacity fades it all. The blurs are its
    // siblings and fade by their own radius.
    Object& card = root.add("card", {0, 0, -0.5f}).with<TintGroup>();
    intro.card = card;
    card.add("veil").with<Fill>(kWholeView, Palette::kDim.withAlpha(0.2f));
    Object& panel = addPanel(card, "panel", {0, -0.05f}, {kCardSize, Word::training, Levels::GetColour(skill)});
    intro.title = panel.child("ribbon/title").get<Label>();
    intro.part1 = addTip(panel, "controls", 0.8f, "ui/hand");
    intro.part2 = addTip(panel, "goal", -1.25f, skillIcon(skill));
    // The pulse needs real time, because the clock is stopped while the prompt is up.
    addLabel(card, "prompt", {0, -3.6f}, Word::tapToStart, outlinedText(0.6f, {kCardSize.x, 0.9f}))
        .object()
        .with<Animate>(Tween::pulse().inRealTime());
    return intro;
}

}  // namespace mire
