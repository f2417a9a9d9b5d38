/*
 * Builds the hall in which the player enters a tournament, with a clerk's counter and an entry
 * board. addEntryBoard has to run first, as it creates the ClickToEnterTournament on the enter
 * button; addReception then hands that same object its welcome and its two refusals. The line with
 * the minimum level refers to it too, so the button, the bubbles and the level all work from one
 * desk.
 */
#include "battle/entry/tournament_desk.h"
#include "battle/scenes/battle_scenes.h"
#include "battle/scenes/crowd.h"
#include "battle/screens/fighter_gauges.h"
#include "engine/scene.h"
#include "shell/backdrop.h"
#include "shell/behaviours/layout.h"
#include "shell/effects/glimmer.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// In top hat and suit.
constexpr DuckLook kClerk{.costumeId = 1, .eyeId = 1, .hatId = 1, .colourId = 14, .eyeHue = 0.6f};

// The bubbles of a counter share one place, so no two should be active together. The sound plays
// when the bubble is enabled, which lets the desk show and voice a refusal by activating it.
Object& addSpeech(Object& counter, const char* name, Word text, SFX::SoundEffect sound) {
    constexpr Vec2 kSize{5.8f, 1.9f};
    Object& bubble = counter.add(name, {0.3f, 6, -1}).with<Sprite>("ui/bubble", kSize);
    // The tail sits at 0.06 - 0.95 = -0.89, slightly inside the bubble's lower edge at -0.95, so
    // that no gap shows between them.
    bubble.add("tail", {0.4f, 0.06f - kSize.y / 2, Depth::kLayer}).with<Sprite>("ui/bubbleTail");
    addLabel(bubble, "text", {}, text, bodyText(kSize - Vec2{0.6f, 0.4f}));
    return bubble.with<Animate>(Tween::popIn()).with<PlaySoundOnEnable>(sound);
}

void addReception(Scene& scene, ClickToEnterTournament& desk) {
    Object& counter = scene.add("counter", {0, -3.6f}).with<AlignGUI>(AlignOptions{}.withX(-4.5f, -3.5f));
    makeDuck(counter.add("clerk", {0, 1.3f, 1}).scaled(1.05f),
             {.look = kClerk, .facing = Facing::down, .shadow = false});
    counter.add("desk").with<Sprite>("battle/hall/desk");
    counter.add("cup", {-1.75f, 1.78f, -0.1f})
        .scaled(0.72f)
        .with<Sprite>("battle/hall/cup")
        .with<GlimmerFX>(GlimmerOptions{.glimmerRadius = 0.6f, .glimmerSize = 0.7f, .glimmerCentreOffset = {0, 1.5f}});
    Object& entrant = counter.add("entrant", {0, -0.6f, -0.5f}).with<AlignGUI>(AlignOptions{}.withX(3.9f, 3.05f));
    makeDuck(entrant, {.facing = Facing::left});

    using enum SFX::SoundEffect;
    // The welcome is visible from the start and has no sound; the refusals wait inactive until the
    // desk needs them.
    desk.welcome = addSpeech(counter, "welcome", Word::tournamentDescription, none);
    desk.noMoney = addSpeech(counter, "noMoney", Word::payForTournament, npc).inactive();
    desk.lowLevel = addSpeech(counter, "lowLevel", Word::tooWeakForTournament, npc).inactive();
}

void addLineUp(Object& board, const Tournament& tournament) {
    constexpr float kSpacing = 1.55f;
    // Centres the row on the board: three opponents stand at -1.55, 0 and 1.55, two at -0.775 and
    // 0.775.
    float x = -kSpacing * (tournament.battles.size() - 1) / 2;
    for (const TournamentBattle& opponent : tournament.battles) {
        addPortrait(board, {x, 1.85f, -0.5f}, 1, {.look = opponent.look}).scaled(0.8f);
        x += kSpacing;
    }
    addLabel(board, "prize title", {-1.1f, 0.5f}, Translator::GetTranslation("tournamentPrize"),
             bodyText({2, 0.6f}, TextSize::kButton, Align::left));
    addIcon(board, "coins", {0.55f, 0.5f}, "ui/coins", 0.8f);
    addLabel(board, "prize", {1.6f, 0.5f}, std::to_string(tournament.coinPrize), bodyText({1.2f, 0.7f}, 0.55f));
}

ClickToEnterTournament& addEntryBoard(Object& parent) {
    Object& place = parent.add("place", {0, -0.5f}).with<AlignGUI>(AlignOptions{}.withX(4.9f, 3.85f));
    Object& board =
        addPanel(place, "board", {}, {.size = {5.2f, 6.6f}, .title = Translator::GetTranslation("tournament")});
    board.with<Animate>(Tween::slideInY(-9));

    // The button gets no text of its own, because its face holds three parts that are placed by
    // hand: the action, a coin and the cost.
    Object& button = addButton(board, "enter", {0, -2.3f}, {.color = ButtonColor::green, .size = {4.5f, 1.25f}});
    auto& desk = button.with<PressGamepadButtonToClick>().attach<ClickToEnterTournament>();
    Object& face = button.get<Button>().face();
    addLabel(face, "action", {-0.75f, 0.07f}, Translator::GetTranslation("enterTournament"),
             bodyText({2.4f, 0.7f}, 0.46f));
    addIcon(face, "coin", {0.9f, 0.07f}, "ui/coin", 0.62f);
    // Left empty here; the desk keeps the reference through which the cost is written.
    desk.costText = addLabel(face, "cost", {1.6f, 0.07f}, "", {.size = 0.46f});

    Object& levels = addInset(board, "levels", Depth::raised({0, -0.8f}), {4.5f, 1.3f});
    auto& minimum = levels.attach<TournamentMinimumLevel>();
    minimum.text = addLabel(levels, "text", {}, "", bodyText({4.2f, 1.1f}));
    minimum.clickToEnterTournament = desk;
    // tournament() may return null. The board then keeps its title, button and level line but
    // shows no opponents or prize.
    if (const Tournament* tournament = desk.tournament()) addLineUp(board, *tournament);
    return desk;
}

}  // namespace

void buildTournament(Scene& scene) {
    addBackdrop(scene, "battle/hall");
    // The longer maximum gives waits of 0.3 to 4.3 seconds in place of the default 0.3 to 0.8, so
    // the crowd is calmer than at the ceremony.
    addCrowd(scene, Color{}).maxWaitTimeBetweenJumps = kIdleCrowdWait;
    addReception(scene, addEntryBoard(hud()));
    addCoinPill(hud(Anchor::topRight), {-1.45f, -0.75f});
    addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "Overworld").with<PressGamepadButtonToClick>(1);
}

}  // namespace mire
