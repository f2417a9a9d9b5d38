/*
 * Supplies the signs that lie over a fight: the opening announcement, the template of the damage
 * numbers and the quit button with its gamepad highlight. The announcement and the numbers run on
 * clips of the "arena" animator and are destroyed when these end. Mouse and gamepad leave the
 * fight by the same path, since the selector sends the button the mouse events that QuitBattle
 * listens to.
 */
#include "battle/screens/battle_signs.h"

#include "battle/battle.h"
#include "battle/battle_control.h"
#include "engine/animation/animator.h"
#include "engine/draw/groups.h"
#include "engine/input/input.h"
#include "engine/scene.h"
#include "shell/effects/self_ending.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr int kRounds = 3;
constexpr float kStickThreshold = 0.5f;

}  // namespace

void ShowRoundNumber::start() {
    // The queue must no longer hold the present opponent: two left gives round 3 - 2 = 1, one left
    // gives 2, and none left is the final round.
    const int opponentsLeft = static_cast<int>(Battle::battleQueue.size());
    const Word word = !Battle::tournament ? Word::ready : opponentsLeft == 0 ? Word::finalRound : Word::roundX;
    object().get<Label>().setText(
        fillPlaceholder(Translator::GetTranslation(word), "<x>", std::to_string(kRounds - opponentsLeft)));
}

Object& addReadySign(Object& parent) {
    Object& sign = parent.add("ready", {0, 1.5f, -1}).inactive();
    Object& round = sign.add("round").with<Sprite>("battle/scroll");
    addLabel(round, "text", {0, 0.2f}, "", outlinedText(0.95f, {5, 1.3f})).object().with<ShowRoundNumber>();

    // Enabling this part sounds the whistle, so it stays inactive until the fight is called.
    Object& go = sign.add("go").inactive().with<PlaySoundOnEnable>(SFX::SoundEffect::whistle);
    go.add("burst").scaled(1.1f, 0.8f).with<Sprite>("battle/bang");
    addLabel(go.add("tilt").rotated(5), "text", {}, Word::fight, outlinedText(1.3f, {4.6f, 1.9f}));
    return sign.with<Animator>("arena", "ready").with<DestroyAfterAnimation>();
}

// The function builds one number for each instance. The icon's sprite and the amount stay blank,
// to be filled in for the hit.
Template damageNumber() {
    return {"damage", [](Object& number) {
                Object& figure = number.add("figure").with<TintGroup>();
                figure.add("icon", {0, 0.85f}).scaled(0.85f).with<Sprite>();
                addLabel(figure, "amount", {}, "", outlinedText(1));
                number.with<Animator>("arena", "damage").with<DestroyAfterAnimation>();
            }};
}

void QuitBattle::onMouseDown() {
    using enum Transition::Type;
    // If the transition is refused, nothing else may happen: ending the run first would lose a
    // tournament while the fight goes on.
    if (!Transition::TransitionToScene(BATTLE_ZOOM, CIRCLE_ZOOM, "Overworld")) return;
    Battle::endRun();
    Battle::mallard = false;
    if (const Ref<BattleControl> control = scene().find<BattleControl>()) control->setEnabled(false);
}

void BattleQuitGamepadSelector::update() {
    const float stick = Input::axis("Vertical");
    if (stick < -kStickThreshold) selected = true;
    // This test comes second so that it wins over a stick held down. Between -0.5 and 0.5 the
    // selection stays as it was.
    if (stick > kStickThreshold || !GamepadDetector::gamepadMode || Time::paused()) selected = false;
    if (selected && GamepadDetector::GamepadButtonPushed()) {
        // Down and up together make a full click, and clearing the selection afterwards keeps one
        // push from clicking again.
        button->notify([](Behaviour& behaviour) { behaviour.onMouseDown(); });
        button->notify([](Behaviour& behaviour) { behaviour.onMouseUp(); });
        selected = false;
    }
    // The highlight is hidden by its alpha and not by deactivating it, because this update must
    // keep running to notice the stick.
    object().get<Sprite>().color.a = selected ? 1 : 0;
}

Object& addQuitButton(Object& parent, Vec3 position) {
    constexpr Vec2 kSize{4, 1.12f}, kHighlightMargin{0.3f, 0.3f};
    Object& button =
        addButton(parent, "quit", position,
                  {.text = Word::quitBattle, .icon = "ui/leave", .color = ButtonColor::white, .size = kSize});
    Object& highlight = button.add("highlight", {0, 0, -0.1f});
    highlight.with<Sprite>("ui/highlight", kSize + kHighlightMargin, Color{}.withAlpha(0));
    highlight.attach<BattleQuitGamepadSelector>().button = button;
    return button.scaled(0.72f).with<QuitBattle>();
}

}  // namespace mire
