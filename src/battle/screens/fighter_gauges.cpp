/*
 * Draws what tells the state of a fighter: the round portrait, the hit point bar with its lagging
 * trail, the dial of the special attack and the weapon icon. The add functions build the objects
 * and store the changing parts in a behaviour, whose show method then sets them from the values it
 * is given. Between those calls the bar's trail moves on its own, and the player's icon follows
 * the weapon in PlayerInfo. For portraits, bars and dials, `side` is -1 on the left and 1 on the
 * right, and its sign mirrors the layout.
 */
#include "battle/screens/fighter_gauges.h"

#include "battle/battle.h"
#include "core/levels.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_mask.h"
#include "shell/behaviours/layout.h"
#include "shell/extension_methods.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kBarHeight = 0.8f, kBarScale = 0.55f;
/// In units a second; the trail hurries while it is far behind.
constexpr float kTrailSpeed = 1, kTrailHurry = 2.5f, kTrailFarBehind = 0.6f;
constexpr float kLowHealth = 0.25f, kHalfHealth = 0.5f;

/// A bar's round ends need a width of its height; below that it shrinks as a whole.
void setWidth(Sprite& bar, float width) {
    // A width of 0.4 is drawn as a bar of 0.8 by 0.8 at scale 0.5, so the ends stay round instead
    // of being squashed.
    const float shrink = std::min(1.f, width / kBarHeight);
    bar.size.x = std::max(width, kBarHeight);
    // The shift holds the left end still at -hpgagesize / 2 while the width changes, so the bar
    // empties from the right.
    bar.object().scaled(shrink).setLocalPosition({(width - HitPointBar::hpgagesize) / 2, 0});
    bar.setEnabled(width > 0);
}

// The mask spans x from 0 to 1 and y from -1 to 1, the right half of the disc. It is offset within
// `half`, so turning `half` swings it around the disc's centre.
Object& addHalfMask(Object& disc, const char* name) {
    Object& half = disc.add(name);
    half.add("mask", {0.5f, 0}).with<SpriteMask>("ui/pixel", Vec2{1, 2});
    return half;
}

}  // namespace

Object& addPortrait(Object& parent, Vec3 position, float side, DuckOptions options) {
    Object& portrait = parent.add("portrait", position);
    portrait.add("back").with<Sprite>("battle/medalBack", side < 0 ? Color::hex(0x8fd4f6) : Color::hex(0xffb3a0));
    // The medal's own shape serves as the mask, so the duck is cut off at the round edge.
    Object& window = portrait.add("window", {0, 0, -0.1f}).with<MaskGroup>(Masking::inside);
    window.with<SpriteMask>("battle/medalBack");
    options.facing = side < 0 ? Facing::right : Facing::left;
    options.shadow = false;
    makeDuck(window.add("duck", {side * 0.22f, -1.12f}).scaled(0.6f), options);
    portrait.add("rim", {0, 0, -0.2f}).with<Sprite>("battle/medalRim");
    return portrait;
}

void HitPointBar::show(float hitPoints, float full) {
    // A full value of zero gives an empty bar instead of a division by zero. Points above the full
    // value stop at a full bar, though the text still shows them as given.
    const float share = full > 0 ? clamp01(hitPoints / full) : 0;
    width_ = share * hpgagesize;
    setWidth(*fill, width_);
    // The limits belong to the lower colour: exactly half is yellow and exactly a quarter is red.
    fill->color = share > kHalfHealth ? Palette::kGreen : share > kLowHealth ? Palette::kYellow : Palette::kRed;
    hpText->setText(fmt::format("{}/{}", roundToInt(hitPoints), roundToInt(full)));
}

void HitPointBar::update() {
    // A trail 1.6 behind covers the first 1.0 at speed 2.5 in 0.4 seconds and the last 0.6 at
    // speed 1 in 0.6 seconds.
    const float speed = trailWidth_ - width_ > kTrailFarBehind ? kTrailHurry : kTrailSpeed;
    // The trail never falls below the fill, so when hit points rise it jumps up with them.
    trailWidth_ = std::max(width_, trailWidth_ - speed * Time::deltaTime());
    setWidth(*trail, trailWidth_);
}

HitPointBar& addHitPointBar(Object& parent, float side, const std::string& name, const DuckOptions& portrait) {
    // The holder takes its place from AlignGUI and the card inside it slides in, so the layout and
    // the tween do not overwrite each other's position.
    Object& holder = parent.add("hit points", {0, -1.1f});
    holder.with<AlignGUI>(AlignOptions{}.withX(side * 4.9f, side * 3.35f).withScale(1.1f, 1));
    Object& card = holder.add("card").with<Animate>(Tween::once(0.5f).yFrom(2.6f, Curve::overshoot()));
    addCard(card, "sheet", {-side * 0.35f, 0}, {5.4f, 1.4f});
    addPortrait(card, {side * 2.35f, 0, -0.5f}, side, portrait);

    constexpr Vec2 kSize{HitPointBar::hpgagesize, kBarHeight};
    auto& bar = card.attach<HitPointBar>();
    // On the right the gauge is mirrored, so that both bars drain towards their own portrait. The
    // name and points hang on the card instead, as mirroring would reverse their letters.
    Object& gauge = card.add("bar", {-side * 0.72f, -0.24f, -0.1f}).scaled(-side * kBarScale, kBarScale);
    gauge.add("track").with<Sprite>("battle/barTrack", kSize);
    bar.trail = gauge.add("trail").attach<Sprite>("battle/barFill", kSize, Color::hex(0xfff3d0));
    bar.fill = gauge.add("fill").attach<Sprite>("battle/barFill", kSize);
    gauge.add("frame").with<Sprite>("battle/barFrame", kSize);

    const Align outer = side < 0 ? Align::left : Align::right, inner = side < 0 ? Align::right : Align::left;
    const TextStyle nameStyle{.size = 0.36f, .align = outer, .box = {2.1f, 0.52f}, .wrap = false, .plain = true};
    addLabel(card, "name", {side * 0.22f, 0.29f}, name, nameStyle);
    const TextStyle pointsStyle{.size = 0.36f, .align = inner, .box = {1.8f, 0.52f}, .wrap = false};
    bar.hpText = addLabel(card, "points", {-side * 1.82f, 0.29f}, "", pointsStyle);
    return bar;
}

// Uncovers the dial clockwise with two half masks. Below one half they hide: at 0.25 the left one
// covers the left half and the right one, turned by -90, the lower half, which leaves the upper
// right quarter. From one half on they reveal: at 0.75 the right half and the lower half together
// show three quarters.
void SpecialGauge::show(float charge) {
    const bool firstHalf = charge < 0.5f;
    cooldownGage->masking = firstHalf ? Masking::outside : Masking::inside;
    SetLocalRotation(*cooldownGageLeft, firstHalf ? 180 : 180 - 360 * charge);
    SetLocalRotation(*cooldownGageRight, firstHalf ? -360 * charge : 0);

    const int percent = roundToInt(charge * 100);
    // Text and sparkles change only with the whole percentage, so calling show each frame does not
    // restart the particles or set the same text again.
    if (std::exchange(percent_, percent) == percent) return;
    if (percent >= 100) {
        cooldownRate->setText(Translator::GetTranslation(Word::specialReady));
        specialReadyParticles->play();
    } else {
        cooldownRate->setText(fmt::format("{}\n{}%", Translator::GetTranslation(Word::special), percent));
        specialReadyParticles->stop();
    }
}

SpecialGauge& addSpecialGauge(Object& parent, float side, bool ofPlayer) {
    Object& root = parent.add("special gauge", {0, 0.95f});
    root.with<AlignGUI>(AlignOptions{}.withX(side * 7.6f, side * 5.65f));
    auto& gauge = root.attach<SpecialGauge>();
    addCard(root, "sheet", {-side * 1.35f, -0.1f}, {2.9f, 1.14f});
    gauge.cooldownRate = addLabel(root, "rate", {-side * 1.75f, -0.1f}, "", bodyText({1.75f, 0.92f}, 0.34f));

    // The sparkles do not play by themselves, since show starts and stops them, and they run on
    // unscaled time, so a slowed or halted clock does not hold them up.
    gauge.specialReadyParticles =
        root.add("sparkles", {0, 0, -0.6f})
            .attach<ParticleEmitter>(ParticleOptions{.images = {"fx/glimmer"},
                                                     .rate = 16,
                                                     .loop = true,
                                                     .autoPlay = false,
                                                     .unscaledTime = true,
                                                     .radius = 0.8f,
                                                     .lifetime = {0.4f, 0.7f},
                                                     .speed = {0.6f, 1.4f},
                                                     .size = {0.25f, 0.5f},
                                                     .colors = {Palette::kWhite, Palette::kYellow},
                                                     .gravity = -2});
    root.add("dial", {0, 0, -0.1f}).with<Sprite>("battle/dialBack");
    Object& disc = root.add("disc", {0, 0, -0.2f}).with<MaskGroup>();
    gauge.cooldownGage = disc.attach<Sprite>("battle/dialFill");
    gauge.cooldownGageLeft = addHalfMask(disc, "left");
    gauge.cooldownGageRight = addHalfMask(disc, "right");
    root.add("face", {0, 0, -0.3f}).with<Sprite>("battle/dialFace");
    addWeaponIcon(root, {0, 0, -0.4f}, 0.78f, ofPlayer);
    return gauge;
}

// The bare wing in front shifts the list by one, so that a weapon's id, counted from 1, is also
// its index. Index 0 then serves for no weapon and, in show, for ids out of range.
KeepWeapon::KeepWeapon() : weaponIcons(DuckGraphics::get().weaponIcons) {
    weaponIcons.insert(weaponIcons.begin(), "battle/bareWing");
}

void KeepWeapon::show(int weaponId) {
    sr->image = weaponIcons[weaponId > 0 && weaponId < std::ssize(weaponIcons) ? weaponId : 0];
}

void KeepWeapon::update() {
    // The player's weapon is read anew each frame, while the enemy's icon stays as addWeaponIcon
    // set it.
    if (player) show(PlayerInfo::weaponId);
}

// Here `side` is the size of the icon and not a side of the screen. The sprite must be stored in
// the keeper before show, which writes through it.
KeepWeapon& addWeaponIcon(Object& parent, Vec3 position, float side, bool ofPlayer) {
    Sprite& icon = addIcon(parent, "weapon icon", position, {}, side);
    auto& keeper = icon.object().attach<KeepWeapon>();
    keeper.sr = icon;
    keeper.player = ofPlayer;
    keeper.show(ofPlayer ? PlayerInfo::weaponId : Battle::enemyWeaponId());
    return keeper;
}

}  // namespace mire
