/*
 * Plays one side's attack from order to recovery. Attack clears readyToAttack, which holds both
 * sides' attack timers, and AnimationOver or TransformBack sets it again. In between, update moves
 * the body by the clip's progress and the projectile by its own age. weaponId picks the weapon
 * record as well as the entry of extraAnimations, so weapon has to be looked up again whenever the
 * id changes.
 */
#include "battle/battle_duck.h"

#include "battle/battle_control.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"
#include "engine/random.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr const char* kMeleeState = "attk_melee_normal";
constexpr const char* kVictoryState = "cheer_side";
constexpr float kBulletZ = -2;
constexpr Vec3 kPuffPlace{0, 1.3f, -3};
/// Of the weapon's icon, held in the wing.
constexpr float kWeaponInHandScale = 0.55f;

}  // namespace

BattleDuck::BattleDuck() {
    receive("AnimationOver", [this] { AnimationOver(); });
    receive("SpawnObject", [] {});
}

void BattleDuck::start() { UpdateWeaponAnimation(); }

void BattleDuck::UpdateWeaponAnimation() {
    // An equipped id that names no weapon becomes that of the wings, so that weaponId and weapon
    // agree.
    if (isPlayer) weaponId = weaponOrWings(PlayerInfo::weaponId)->itemId;
    weapon = weaponOrWings(weaponId);
    holdWeapon();
    playAttack(/*asSpecial=*/false, 0);
}

void BattleDuck::holdWeapon() {
    Object& grip = *avatar->weapon;
    grip.get<Sprite>().image = weapon->itemId > 0 ? weapon->icon : Image();
    grip.setLocalScale({kWeaponInHandScale, kWeaponInHandScale, 1});
}

void BattleDuck::playAttack(bool asSpecial, float speed) {
    const Animator& animator = duckAnimation->animator();
    const std::string stem = "attk_" + weapon->animationName;
    std::string state = stem + (asSpecial ? "_special" : "_normal");
    // A weapon without a clip for its special plays its normal one: attk_melee_special falls back
    // to attk_melee_normal.
    if (!animator.hasState(state)) state = stem + "_normal";
    // The attack is ended by its clip, so the fight would stand still without one.
    if (!animator.hasState(state)) state = kMeleeState;
    duckAnimation->gotoAndPlay(state, speed);
    duckAnimation->GoToFrame(0);
}

void BattleDuck::Attack() {
    if (!readyToAttack) return;
    readyToAttack = false;
    weapon = weaponOrWings(weaponId);
    Log::info("Attack by :{}", extras().name);
    // Has to happen before the clip starts, because Shoot copies the bullet and Hit shows the
    // effect chosen here.
    if (special && (weaponId == kSlingshot || weaponId == kPotion)) drawElement();
    if (weapon->animationName == "melee") Log::info("{}", kMeleeState);
    playAttack(special, 1);
}

void BattleDuck::drawElement() {
    using enum Items::Element;
    constexpr std::array kElements{earth, electricity, fire, water};
    slingshotElement = Random::pick(kElements);
    const Pebble pebble = slingshotPebble(slingshotElement);
    // The potion's form lands with the burst of its element.
    extras().specialHitFXInfo.hitFX = pebble.hit;
    if (weaponId != kSlingshot) return;

    pebble_ = pebble.image;
    extras().specialBulletInfo.bullet = pebble.bullet;
}

void BattleDuck::Shoot() {
    Log::info("shoot from{}", extras().name);
    if (bullet) bullet->destroy();
    // A copy, since extras follows weaponId and the player may change weapon while the projectile
    // flies.
    flight_ = special ? extras().specialBulletInfo : extras().normalBulletInfo;
    shooting = true;
    shootingTime = 0;
    bullet = object().add("bullet holder", {flight_.startLocation, kBulletZ});
    if (flight_.bullet) instantiate(flight_.bullet, *bullet);
    if (special && weaponId == kPotion) {
        hidden = true;
        PotionVFX();
    }
    if (special && extras().specialThrowsWeapon) avatar->weapon->get<Sprite>().setEnabled(false);
}

void BattleDuck::AnimationOver() {
    readyToAttack = true;
    avatar->weapon->get<Sprite>().setEnabled(true);
}

void BattleDuck::PotionVFX() {
    if (potionVFX) instantiate(potionVFX, object(), kPuffPlace);
}

void BattleDuck::TransformBack() {
    hidden = shooting = special = false;
    readyToAttack = true;
    if (bullet) bullet->destroy();
    PotionVFX();
    playAttack(/*asSpecial=*/false, 0);
    control->catchBreath(side());
}

void BattleDuck::update() {
    if (BattleControl::pause) return;
    // Lets the player change weapon in mid-fight. The running clip is left alone; the next Attack
    // plays the new weapon's.
    if (isPlayer && weaponId != PlayerInfo::weaponId) {
        weaponId = weaponOrWings(PlayerInfo::weaponId)->itemId;
        weapon = weaponOrWings(weaponId);
        holdWeapon();
    }
    delaybreforestart -= Time::deltaTime();
    if (delaybreforestart > 0) return;

    SetScaleY(object().child(0), hidden ? 0 : 1);
    // Has to come before moveBody, whose lookup in extraAnimations throws for -1.
    if (weaponId == -1) return;
    if (editAnimationMode) duckAnimation->GoToFrame(currentAnimationTime);
    // The winner finishes its attack before it cheers.
    if (enemyDead && readyToAttack) duckAnimation->setCurrentState(kVictoryState);
    moveBody();
    if (shooting) moveBullet();
}

void BattleDuck::moveBody() {
    const ExtraAnimation& motion = extras();
    const bool ownMotion = special && !motion.specialSameAsNormal;
    const bool attacking = !readyToAttack || editAnimationMode;
    // At rest the curve is read at 0, which puts the body back at its starting offset.
    const float progress = attacking ? duckAnimation->GetCurrentProgressThroughAnimation() : 0;
    SetLocalPosX(object().child(0), ownMotion ? motion.specialAmount * motion.specialCurve.evaluate(progress)
                                              : motion.normalAmount * motion.normalCurve.evaluate(progress));
}

void BattleDuck::moveBullet() {
    shootingTime += Time::deltaTime();
    // A duration of 0 is caught here, before the division below.
    if (shootingTime > flight_.duration || flight_.duration <= 0) {
        bullet->destroy();
        shooting = false;
        return;
    }
    const float progress = shootingTime / flight_.duration;
    const Vec2 covered{flight_.xCurve.evaluate(progress), flight_.yCurve.evaluate(progress)};
    // Each axis has its own curve, so the path can bend. Going from x 1 to x 5 with xCurve at
    // 0.25, the projectile is at x 2.
    SetLocalPos(*bullet, flight_.startLocation + (flight_.endLocation - flight_.startLocation) * covered);
}

void BattleDuck::lateUpdate() {
    // Set again in every frame of the attack, after update, so the drawn pebble replaces whatever
    // picture the sprite was given earlier in the frame.
    if (special && weaponId == kSlingshot && !readyToAttack) bulletSR->image = pebble_;
}

}  // namespace mire
