/*
 * Builds the card that precedes a battle, and a second panel like it, and handles what their
 * buttons do. The card's builder adds the gear bubbles before the fighters, because whether there
 * are any decides where the seam and the fighters go and how large they are. The card's life then
 * runs from start(), which stops time, through trips to the inventory, to StartGame, which sets
 * time going, and ShowReady, which removes the card. The builders leave `ready`, `player`, `enemy`
 * and `hpPanel` unset, so these must be filled in before a fight is started.
 */
#include "battle/screens/pre_battle_card.h"

#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "battle/screens/battle_signs.h"
#include "battle/screens/fighter_gauges.h"
#include "battle/screens/gear_panel.h"
#include "engine/draw/fill.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "shell/behaviours/layout.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kOutOfViewX = 35;
constexpr float kLeavingSeconds = 0.5f;
constexpr float kSeamTilt = -9;
/// Where the two halves meet when there are bubbles to make room for.
constexpr float kSeamBesideGear = -3.3f;

/// One half of the backcloth, reaching from the seam to beyond the view on that side.
ParticleEmitter& addHalf(Object& half, float side, Color top, Color bottom) {
    constexpr Vec2 kSize{18, 15};
    Object& cloth = half.add("cloth", {0, 0, 2}).rotated(kSeamTilt);
    // Centred 9 to its side, the 18 wide cloth has its inner edge right on the seam.
    cloth.add("colour", {side * kSize.x / 2, 0}).with<Fill>(kSize, top, bottom);
    // Both halves put a seam sprite in the same place, so their depths differ: -0.15 on the left,
    // -0.25 on the right.
    cloth.add("seam", {0, 0, -0.2f - 0.05f * side}).with<Sprite>("battle/seam");
    return cloth.add("streaks", {side * 1.6f, 0, -0.1f})
        .attach<ParticleEmitter>(ParticleOptions{.images = {"fx/spark"},
                                                 .rate = 16,
                                                 .loop = true,
                                                 .prewarm = true,
                                                 .unscaledTime = true,
                                                 .box = {0.4f, 13},
                                                 .direction = side < 0 ? 180.f : 0.f,
                                                 .spread = 0,
                                                 .local = true,
                                                 .lifetime = {1.2f, 1.8f},
                                                 .speed = {6, 11},
                                                 .size = {0.8f, 2},
                                                 .colors = {Color{}.withAlpha(0.22f)},
                                                 .faceVelocity = true});
}

// The callers position `place` while the slide works on its child `fighter`, so layout and
// animation do not compete for one transform.
void addFighter(Object& place, float scale, bool isPlayer) {
    const float side = isPlayer ? -1 : 1;
    Object& fighter = place.add("fighter", {0, -1.5f}).with<Animate>(Tween::slideInX(side * 9, 0.55f).after(0.1f));
    fighter.add("rays", {0, 1.3f * scale, 1})
        .scaled(scale * 0.95f)
        .with<Sprite>("fx/rays", Color{}.withAlpha(0.3f))
        .with<Animate>(Tween::spin(12 * side).inRealTime());
    fighter.add("podium", {0, 0, 0.5f}).scaled(scale * 0.8f).with<Sprite>("battle/podium");

    DuckOptions options{.facing = isPlayer ? Facing::right : Facing::left, .unscaledTime = true};
    if (!isPlayer) options.look = Battle::enemyAvatar;
    makeDuck(fighter.add("duck").scaled(scale), options).constantlyUpdate = isPlayer;

    Object& badge =
        fighter.add("badge", {0, -0.85f, -1}).scaled(0.72f).with<Sprite>("battle/medalBack", Palette::kCream);
    badge.add("rim", {0, 0, -0.1f}).with<Sprite>("battle/medalRim");
    addWeaponIcon(badge, {}, 1, isPlayer);
}

void addButtons(Object& foot, Ref<NewEnemyApproaching> card) {
    addButton(foot, "changeEquipment", {-2.7f, 0},
              {.text = Word::changeEquipment, .icon = "ui/bag", .color = ButtonColor::yellow, .size = {5.4f, 1.25f}},
              [card] { card->ChangeEquipment(); });
    addButton(foot, "fight", {3.05f, 0},
              {.text = Word::fight, .icon = "ui/sword", .color = ButtonColor::green, .size = {4.7f, 1.25f}},
              [card] { card->StartGame(); })
        .with<Animate>(Tween::pulse(1.04f).inRealTime());
}

}  // namespace

void NewEnemyApproaching::StartGame() {
    // The button and the space key both lead here; without this guard a second press during the
    // exit would schedule ShowReady twice.
    if (std::exchange(started_, true)) return;
    Log::info("Starting");
    BattleControl::pause = false;
    Time::timeScale = 1;
    bg->stop();
    bg2->stop();
    curtain->play("cardLeaves");
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::menuWhoosh);
    // The card outlives this call by half a second, so that the curtain can play before the object
    // goes.
    invoke(kLeavingSeconds, [this] { ShowReady(); });

    // Gear may have been changed from the card, so the ducks and then both weapon animations are
    // brought up to date as the fight begins.
    for (const Ref<AnimationAvatarNoXML>& duck : scene().findAll<AnimationAvatarNoXML>()) duck->UpdateDuck();
    player->UpdateWeaponAnimation();
    enemy->UpdateWeaponAnimation();
}

void NewEnemyApproaching::update() {
    // StartGame does not look at the inventory or pop-ups itself, so the test has to be here: the
    // card is moved aside for the inventory, not deactivated.
    if (Input::keyDown(Key::space) && !Inventory::isShowing && !PopUp::anyOpen()) StartGame();
}

void NewEnemyApproaching::ShowReady() {
    ready->setActive(true);
    object().destroy();
}

void NewEnemyApproaching::ChangeEquipment() {
    // The button is still there while the card leaves, hence the test of `started_`.
    if (started_ || Inventory::isShowing) return;
    SetLocalPosX(object(), kOutOfViewX);
    openInventoryScreen(this);
}

void NewEnemyApproaching::CloseInventory() {
    SetLocalPosX(object(), 0);
    // The fight has not begun yet, so time stays stopped, unlike in BattleCanvas. Clearing
    // `isShowing` is what lets space and the equipment button work again.
    Time::timeScale = 0;
    Inventory::isShowing = false;
}

NewEnemyApproaching& addPreBattleCard(Object& parent) {
    Object& root = parent.add("pre-battle card", {0, 0, -7});
    auto& card = root.attach<NewEnemyApproaching>();
    // Covers the whole view from behind the cloth, to catch clicks that miss the card's buttons.
    root.add("shield", {0, 0, 2.5f}).with<ClickArea>(kWholeView);

    Object& middle = root.add("middle");
    Object& left = middle.add("leftHalf");
    Object& right = middle.add("rightHalf");
    card.bg = addHalf(left, -1, Color::hex(0x55b4ee), Color::hex(0x3558b8));
    card.bg2 = addHalf(right, 1, Color::hex(0xf98a54), Color::hex(0xb8324f));

    Object& gear = right.add("gear", {0, 0.2f, -1});
    const bool hasGear = addGearBubbles(gear) > 0;
    if (hasGear) {
        // The opponent's half needs the room, so the seam moves left by 3.3, and with it
        // everything under `middle`.
        middle.setLocalPosition({kSeamBesideGear, 0});
        gear.with<AlignGUI>(AlignOptions{}.withX(8.5f, 7.1f));
    }
    // With no bubbles both fighters stand 0.9 further from the seam: the player's -2.9 becomes
    // -3.8 and the opponent's 3.1 becomes 4. With bubbles the left half is narrower, so the
    // player's duck is drawn at 1.05 instead of 1.45.
    const float shift = hasGear ? 0 : 0.9f, narrowScale = hasGear ? 0.8f : 1;
    addFighter(
        left.add("place").with<AlignGUI>(
            AlignOptions{}.withX(-2.9f - shift, -1.95f - shift).withScale(1, narrowScale).holdingScaleWhenWider()),
        hasGear ? 1.05f : 1.45f, /*isPlayer=*/true);
    addFighter(right.add("place").with<AlignGUI>(
                   AlignOptions{}.withX(3.1f + shift, 2.15f + shift).withScale(1, narrowScale).holdingScaleWhenWider()),
               1.45f,
               /*isPlayer=*/false);
    middle.add("versus", {0.3f, 2.45f, -1.5f})
        .scaled(0.85f)
        .add("sign")
        .with<Sprite>("battle/versus")
        .with<Animate>(Tween::popIn(0.4f).after(0.45f));

    // Head and foot hang from the root, so they stay centred when the seam moves.
    Object& head = root.add("cardHead", {0, 4.1f, -2});
    addRibbon(head.add("title").scaled(1.15f), {}, Word::newEnemyApproaching, 8.6f, Palette::kPurple);
    addRoundButton(head.add("corner").with<AlignGUI>(AlignOptions{}.withX(-8.04f, -5.82f)), "back", {}, "ui/back")
        .with<QuitBattle>();
    addButtons(root.add("cardFoot", {0, -4.05f, -2}), card);
    card.curtain = root.attach<Animator>("arena");
    return card;
}

BattleCanvas& addBattleCanvas(Object& parent) {
    Object& root = parent.add("battle canvas", {0, 0, -7});
    auto& canvas = root.attach<BattleCanvas>();
    Object& inspect = addPanel(root, "inspect", {0, -0.3f}, {.size = {9.4f, 6.6f}, .title = Word::newEnemyApproaching});
    canvas.inspect = inspect;
    // In front of the sheet, and clear of the buttons; alone in the middle when it has no gear to show.
    const bool hasGear = addGearBubbles(inspect.add("gear", {2.25f, 0.55f, -0.5f}).scaled(0.72f)) > 0;
    addFighter(inspect.add("place", {hasGear ? -2.2f : 0, 1.25f, -1.5f}), 0.95f, /*isPlayer=*/false);
    const Ref<BattleCanvas> self = canvas;
    addButton(inspect, "changeItem", {-2.3f, -2.35f},
              {.text = Word::changeEquipment, .icon = "ui/bag", .color = ButtonColor::yellow, .size = {4.3f, 1.12f}},
              [self] { self->changeItem(); });
    addButton(inspect, "startGame", {2.35f, -2.35f},
              {.text = Word::fight, .icon = "ui/sword", .color = ButtonColor::green, .size = {3.9f, 1.12f}},
              [self] { self->StartGame(); });
    return canvas;
}

void BattleCanvas::changeItem() {
    constexpr int kFreeOutfits = 2, kFreeWeapons = 7;
    // Scaling to zero hides the panel without deactivating it; CloseInventory scales it back.
    inspect->scaled(0);
    Time::timeScale = 0;
    // Hats and costumes 1 and 2 and weapons 1 to 7 are granted on each press, before the inventory
    // is opened.
    for (int id = 1; id <= kFreeOutfits; ++id) Inventory::grant(id, Inventory::Types::HAT);
    for (int id = 1; id <= kFreeOutfits; ++id) Inventory::grant(id, Inventory::Types::COSTUME);
    for (int id = 1; id <= kFreeWeapons; ++id) Inventory::grant(id, Inventory::Types::WEAPON);
    openInventoryScreen(this);
}

void BattleCanvas::StartGame() {
    BattleControl::pause = false;
    hpPanel->setActive(true);
    inspect->destroy();
}

void BattleCanvas::CloseInventory() {
    Time::timeScale = 1;
    // StartGame destroys the panel, so it may be gone by now.
    if (inspect) inspect->scaled(1);
}

}  // namespace mire
