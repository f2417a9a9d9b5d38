// What a `BattleDuck` does to its opponent when an attack lands.
#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "core/levels.h"
#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

using Items::Element;

struct DazingSpecial {
    int weaponId;
    float seconds;
};
/// The trowel, the spade, the bubble and the electro balls.
constexpr DazingSpecial kDazingSpecials[] = {{6, 3.5f}, {8, 5}, {15, 5}, {24, 2.2f}};
constexpr float kEarthPebbleDazeSeconds = 5;
constexpr int kEarthquake = 10;

constexpr float kPebbleDamage = 80;
// Base damage of the potion's forms, before power and protection are worked in.
constexpr float kFireFormDamage = 120, kEarthFormDamage = 70, kSparkFormDamage = 45, kWaterFormDamage = 45;

struct Shake {
    float magnitude, seconds;
};
constexpr Shake kNormalShake{0.1f, 0.1f}, kSpecialShake{0.2f, 0.2f}, kEarthquakeShake{0.5f, 2};

constexpr float kHitFxZ = -2.5f, kNumberZ = -6;
/// Over the duck on the right, and behind its back.
constexpr Vec2 kNormalNumberSpot{4.1f, 0.3f}, kElementalNumberSpot{5.6f, -0.7f};
constexpr float kElementalNumberScale = 0.8f;

/// A hit that takes all the hit points left has this weight.
constexpr float kFullWeight = 5;
// Reached at a fifth and at half of the remaining hit points: 0.2 * 5 = 1 and 0.5 * 5 = 2.5.
constexpr float kLightestWince = 1, kHeaviestWince = 2.5f;
constexpr float kWinceSecondsPerWeight = 0.2f, kWinceDegreesPerWeight = 10;
// Sends the loser outwards: at x 4 it gets speed 2 and spin -40, at x -4 speed -2 and spin 40.
constexpr float kTumbleSpeedPerX = 0.5f, kTumbleSpinPerSpeed = -20;

void shake(Shake by) { Camera::main().shake({by.magnitude, by.magnitude, by.magnitude}, by.seconds); }

}  // namespace

// Works in a fixed order: the effect and any daze, the roll, the wince, the numbers, then the
// loss. The wince is weighed against the hit points from before this blow, so it has to precede
// the subtraction.
void BattleDuck::Hit() {
    // The later blows of a flurry find nobody standing.
    if (enemyDead || enemy->enemyDead) return;
    if (weaponId == 0) special = false;
    showImpact();

    const Battle::Hit hit = rollHit();
    // Hit points of 0 would mean a division by 0, so they count as a full-weight hit.
    EnemyHitFX(enemyHp > 0 ? hit.total() / enemyHp * kFullWeight : kFullWeight);
    showDamage(hit);
    enemyHp = Battle::hitPointsAfter(enemyHp, hit.total());
    if (enemyHp == 0) knockOutEnemy();
}

void BattleDuck::showImpact() {
    const HitFXInfo& effect = special ? extras().specialHitFXInfo : extras().normalHitFXInfo;
    if (effect.hitFX) instantiate(effect.hitFX, object(), {effect.hitLocation, kHitFxZ});
    shake(special ? kSpecialShake : kNormalShake);
    if (!special) {
        Log::info("({}, {})", effect.hitLocation.x, effect.hitLocation.y);
        return;
    }
    for (const DazingSpecial& dazing : kDazingSpecials) {
        // A flurry comes through here once per blow, but dazeSide refuses a repeat until the
        // opponent has attacked.
        if (dazing.weaponId == weaponId) Daze(dazing.seconds);
    }
    if (weaponId == kEarthquake) shake(kEarthquakeShake);
}

Battle::Hit BattleDuck::rollHit() {
    Battle::Hit hit = isPlayer ? Battle::GetPlayerHit(special) : Battle::GetEnemyHit(special);
    // Fixed values overwrite the channels they name; the rolled damage stays in the others.
    if (special) applyFixedValues(hit);
    return hit;
}

void BattleDuck::applyFixedValues(Battle::Hit& hit) {
    const Battle::Defender defender = isPlayer ? Battle::enemyAsDefender() : Battle::playerAsDefender();
    const float powerXP = isPlayer ? Levels::powerXP : Battle::enemyPowerXP;
    const auto roll = [&](float damage) {
        return Battle::GetProtectedHitValue(damage, powerXP, defender.hat, defender.costume, defender.defenceXP);
    };

    if (weaponId == kSlingshot) {
        if (slingshotElement == Element::fire) hit.fireDamage = roll(kPebbleDamage);
        if (slingshotElement == Element::electricity) hit.electricityDamage = roll(kPebbleDamage);
        if (slingshotElement == Element::water) hit.waterDamage = roll(kPebbleDamage);
        // The earth pebble brings no damage of its own: it leaves the rolled hit as it is and
        // dazes instead.
        if (slingshotElement == Element::earth) Daze(kEarthPebbleDazeSeconds);
    } else if (weaponId == kPotion) {
        // The fire, spark and earth forms fill only the normal channel, so their damage shows as a
        // plain number. Water fills its own channel as well, with a separate roll of 45 for each.
        if (slingshotElement == Element::fire) hit.normalDamage = roll(kFireFormDamage);
        if (slingshotElement == Element::electricity) hit.normalDamage = roll(kSparkFormDamage);
        if (slingshotElement == Element::earth) hit.normalDamage = roll(kEarthFormDamage);
        if (slingshotElement == Element::water) {
            hit.normalDamage = roll(kWaterFormDamage);
            hit.waterDamage = roll(kWaterFormDamage);
        }
    }
}

void BattleDuck::showDamage(const Battle::Hit& hit) const {
    // Mirrors the spots for the opponent's hits: x 4.1 becomes -4.1, over the player's duck.
    const Vec2 towardsEnemy{direction, 1};
    // Shown even at 0, unlike the elemental numbers.
    Battle::GetDamageUI(hit.normalDamage, Color{}, Battle::Element::none)
        .setPosition({kNormalNumberSpot * towardsEnemy, kNumberZ});
    Log::info("{} water damage", hit.waterDamage);

    const auto show = [&](const char* name, float damage, Color colour, Battle::Element element) {
        if (damage <= 0) return;
        Log::info("{}", name);
        Battle::GetDamageUI(damage, colour, element)
            .scaled(kElementalNumberScale)
            .setPosition({kElementalNumberSpot * towardsEnemy, kNumberZ});
    };
    show("EARTH", hit.earthDamage, earthColour, Battle::Element::earth);
    show("FIRE", hit.fireDamage, fireColour, Battle::Element::fire);
    show("WATER", hit.waterDamage, waterColour, Battle::Element::water);
    show("ELECTRICITY", hit.electricityDamage, electricityColour, Battle::Element::electricity);
}

// Scales the wince by the hit: 30 damage against 100 hit points weighs 1.5, which gives hurt eyes
// for 0.3 seconds and an endRotation of 15.
void BattleDuck::EnemyHitFX(float weight) {
    const float strength = clamp(weight, kLightestWince, kHeaviestWince);
    const float seconds = strength * kWinceSecondsPerWeight;
    enemy->avatar->showHurtEyes(true);
    // Cancels the opening left over from an earlier blow, which would end this wince too soon.
    stop(eyesOpening_);
    eyesOpening_ = invoke(seconds, [this] { OpenEnemyEyes(); });

    enemyHitAnimation->speed = 1 / seconds;
    enemyHitAnimation->endRotation = strength * kWinceDegreesPerWeight;
    enemyHitAnimation->Replay();
}

void BattleDuck::OpenEnemyEyes() {
    // A dazed duck keeps its hurt eyes; runTimers in BattleControl opens them when the daze ends.
    if (!enemyDead && control->daze[enemy->side()] <= 0) enemy->avatar->showHurtEyes(false);
}

void BattleDuck::Daze(float time) {
    if (control->dazeSide(enemy->side(), time)) SFX::PlayRandomSoundEffect(SFX::SoundEffect::dazed);
}

void BattleDuck::knockOutEnemy() {
    // From here on Hit returns at once for both ducks, so a blow that lands late does nothing
    // more.
    enemyDead = true;
    Object& loser = enemy->object();
    Rigidbody& body = loser.get<Rigidbody>();
    body.type = BodyType::dynamic;
    body.velocity = {kTumbleSpeedPerX * loser.position().x, 0};
    body.angularVelocity = kTumbleSpinPerSpeed * body.velocity.x;
    enemy->duckAnimation->gotoAndPlay("knocked_out");
    instantiate(Effects::feathers(enemy->avatar->bodyColour()), enemy->avatar->head->position()).scaled(1.5f);

    enemyHitAnimation->Stop();
    enemyHpBar->Rewind();
    control->knockOut(enemy->side());
    // A fight lost by the player ends the run, so the opponents still queued are dropped.
    if (!isPlayer) Battle::endRun();
}

}  // namespace mire
