#pragma once

#include "battle/battle.h"
#include "battle/weapons/extra_animation.h"
#include "look/animation_avatar.h"
#include "look/animation_control.h"

namespace mire {

class Animate;
class BattleControl;
class Sprite;

/// One side of a battle. It is told when to attack; events in the weapon's clip then launch the projectile, land the
/// hit and end the attack.
///
///     "P" or "E" (this; at the feet, mirrored for the opponent) / body / look (the duck, at `kScale`) / mirror / rig
class BattleDuck : public Behaviour {
public:
    using ExtraAnimation = mire::ExtraAnimation;
    using HitFXInfo = mire::HitFXInfo;
    using BulletInfo = mire::BulletInfo;

    /// Where the opponent stands; the player's duck is as far to the left.
    static constexpr Vec2 kStand{4, -2.5f};
    static constexpr float kScale = 1.2f;
    static constexpr int kSlingshot = 4, kPotion = 5;

    Ref<BattleDuck> enemy;
    Ref<BattleControl> control;
    Ref<AnimationAvatarNoXML> avatar;
    Ref<AnimationControl> duckAnimation;
    /// The opponent's wince, and the animation of its hit-point bar.
    Ref<Animate> enemyHitAnimation, enemyHpBar;
    Ref<Sprite> bulletSR;

    bool isPlayer = false;
    /// 1 facing right, -1 facing left.
    float direction = 1;
    /// -1 stops the body's motion.
    int weaponId = 0;
    Battle::Weapon weapon;
    std::vector<ExtraAnimation> extraAnimations = loadExtraAnimations();
    Template potionVFX = potionPuff();

    /// Not in the middle of an attack.
    bool readyToAttack = true;
    bool special = false;
    /// Drawn at the start of the slingshot's or the potion's special.
    Items::Element slingshotElement = Items::Element::none;
    /// An evolved duck stands in for it.
    bool hidden = false;
    /// Seconds before the body starts to move.
    float delaybreforestart = 2;

    /// The projectile in flight, and its age.
    bool shooting = false;
    Ref<Object> bullet;
    float shootingTime = 0;

    /// The opponent's hit points, and whether it has been knocked out.
    float enemyHp = 9999;
    bool enemyDead = false;

    Color earthColour = Color::hex(0xc9925a), fireColour = Color::hex(0xff8a3c), waterColour = Color::hex(0x62c8ff);
    Color electricityColour = Color::hex(0xffe14d);

    /// For tuning a clip: holds it at that fraction of its length.
    bool editAnimationMode = false;
    float currentAnimationTime = 0;

    BattleDuck();

    /// Its index in the arrays of `BattleControl`.
    int side() const { return isPlayer ? 0 : 1; }

    /// Takes up its weapon, the equipped one for the player's duck, and holds the first frame of its attack.
    void UpdateWeaponAnimation();
    void Attack();
    /// Stops the opponent's attack timer for that many seconds, unless it has not attacked since it was last dazed.
    void Daze(float time);

    // For the events of clips
    void Shoot();
    void Hit();
    void AnimationOver();
    /// Ends the potion's form.
    void TransformBack();

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    ExtraAnimation& extras() { return extraAnimations.at(weaponId); }
    void playAttack(bool asSpecial, float speed);
    void drawElement();
    /// Puts the weapon's picture in the wing.
    void holdWeapon();
    void moveBody();
    void moveBullet();
    void PotionVFX();

    void showImpact();
    Battle::Hit rollHit();
    void applyFixedValues(Battle::Hit& hit);
    void showDamage(const Battle::Hit& hit) const;
    void EnemyHitFX(float weight);
    void OpenEnemyEyes();
    void knockOutEnemy();

    /// That of the projectile in flight, which may outlast its attack.
    BulletInfo flight_;
    Image pebble_;
    TaskId eyesOpening_ = TaskId::none;
};

}  // namespace mire
