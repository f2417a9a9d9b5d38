/*
 * Turns elapsed time into attacks. Each update redraws the hit points, waits out the pause and the
 * opening delay, then runs the player's side and, unless that ended the frame, the opponent's.
 * Specials are earned through the timing circle or chargeEnemySpecial, and attack spends them. A
 * duck in mid-attack holds both attack timers, so its readyToAttack has to be set again for the
 * fight to go on.
 */
#include "battle/battle_control.h"

#include <utility>

#include "battle/battle_duck.h"
#include "battle/screens/fighter_gauges.h"
#include "battle/screens/timing_circle.h"
#include "core/levels.h"
#include "shell/extension_methods.h"
#include "shell/help.h"
#include "text/translator.h"

namespace mire {
namespace {

using Levels::Skills;

// By weapon id
constexpr std::array<float, 26> cooldownlist{8,  7,  9,  8,  20, 15, 10, 15, 10, 10, 8,  8,  10,
                                             10, 20, 10, 12, 8,  8,  10, 8,  15, 15, 12, 20, 20};
// Goes into the wait after an attack. Both tables are read with at, so a weapon id above 25 throws
// until each has an entry for it.
constexpr std::array<float, 26> attackspeedlist{0.2f, 0.1f, 0.2f, 0.2f, 0.4f, 0.3f, 0.2f, 0.3f, 0.2f,
                                                0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.4f, 0.2f, 0.3f, 0.2f,
                                                0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f, 0.4f, 0.4f};

constexpr float kXpPerLevel = 100;
constexpr float kBaseHitPoints = 50, kHitPointsPerLevel = 10;
/// The factor on a weapon's cooldown falls from 2 by 1.5 over the first hundred levels.
constexpr float kUntrainedCooldown = 2, kCooldownSavedPerXp = 1.5f / 10000;
/// The wait between attacks falls by 1 for every fifty speed levels: in steps for the player, evenly for the opponent.
constexpr float kSlowestWait = 2.5f, kQuickestWait = 0.1f;
constexpr int kSpeedLevelsPerStep = 50;
constexpr float kWaitAfterPotion = 0.5f;
constexpr float kAttackerZ = -2;
constexpr float kRedrawDelay = 0.5f;

// The player's levels are divided as whole numbers: level 49 gives 0 steps and a wait of 2.5,
// level 50 gives 1 step and 1.5. An opponent with 2500 XP is half a step along and waits 2.0.
float speedTerm(int side) {
    const float steps = side == BattleControl::player
                            ? static_cast<float>(Levels::GetLevel(Skills::speed) / kSpeedLevelsPerStep)
                            : Battle::enemySpeedXP / (kSpeedLevelsPerStep * kXpPerLevel);
    return std::max(kQuickestWait, kSlowestWait - steps);
}

}  // namespace

// With 5000 XP the factor is 2 - 0.75 = 1.25, so a cooldown of 20 becomes 25. The result can go
// below 0, which runTimers and showGauges allow for.
float BattleControl::GetAdjustedSpecialCooldown(float coolDown, float specialXP) {
    return (kUntrainedCooldown - kCooldownSavedPerXp * specialXP) * coolDown;
}

float BattleControl::fullCooldown(int side) const {
    const float specialXP = side == player ? Levels::GetLevel(Skills::special) * kXpPerLevel : Battle::enemySpecialXP;
    return GetAdjustedSpecialCooldown(cooldownlist.at(std::max(0, duck[side]->weaponId)), specialXP);
}

// A side's hit points are kept by the duck that fights it, as that duck's enemyHp.
float BattleControl::hitPoints(int side) const { return duck[side]->enemy->enemyHp; }

void BattleControl::start() {
    HP[player] = kBaseHitPoints + kHitPointsPerLevel * Levels::GetLevel(Skills::health);
    // Levels and XP meet on one scale: 1200 XP gives 50 + 120 = 170, just as health level 12 does
    // for the player.
    HP[enemy] = kBaseHitPoints + Battle::enemyHealthXP / (kXpPerLevel / kHitPointsPerLevel);
    if (!Battle::enemyWeapon) Battle::enemyWeapon = weaponOrWings(0);
    for (const int side : {player, enemy}) {
        duck[side]->enemy->enemyHp = HP[side];
        cooldown[side] = fullCooldown(side);
        // Until a fight is started, they would only show a charge that nothing fills.
        if (pause) specialGUI[side]->object().setActive(false);
    }
    if (!pause) showGauges();
    startRoutine(waitUpdateEnemy());
}

Routine BattleControl::waitUpdateEnemy() {
    co_await seconds(kRedrawDelay);
    duck[enemy]->avatar->UpdateDuck();
}

void BattleControl::update() {
    showHitPoints();
    if (pause) return;
    showGauges();
    delaybreforestart -= Time::deltaTime();
    if (delaybreforestart > 0) return;

    if (PlayerInfo::weaponId == 0) {
        Help::ShowMessage(Translator::GetTranslation(Word::noWeaponEquipped),
                          Translator::GetTranslation(Word::noWeaponDescription));
    }
    // While the timing circle runs, the player's side ends every frame, so the opponent's timers
    // stand still.
    if (runSide(player)) runSide(enemy);
}

void BattleControl::showHitPoints() {
    for (const int side : {player, enemy}) hpgage[side]->show(hitPoints(side), HP[side]);
}

void BattleControl::showGauges() {
    for (const int side : {player, enemy}) {
        const bool armed = duck[side]->weaponId > 0;
        specialGUI[side]->object().setActive(armed);
        if (!armed) continue;
        const float full = fullCooldown(side);
        // After a change to a weapon with a shorter cooldown, the old remainder could exceed the
        // new full value and push the gauge below 0.
        cooldown[side] = std::min(cooldown[side], full);
        specialGUI[side]->show(full > 0 ? (full - cooldown[side]) / full : 0);
    }
}

bool BattleControl::bothReady() const { return duck[player]->readyToAttack && duck[enemy]->readyToAttack; }

bool BattleControl::runSide(int side) {
    runTimers(side);

    if (attackspeed[player] <= 0 && duck[player]->readyToAttack) specialReady = true;
    if (cooldown[player] <= 0 && specialReady && duck[player]->weaponId > 0 && !circlePlayed_) {
        runTimingCircle();
        return false;
    }
    specialReady = false;
    chargeEnemySpecial();

    if (attackspeed[side] > 0 || !bothReady()) return true;
    attack(side);
    return false;
}

void BattleControl::runTimers(int side) {
    const bool dazed = daze[side] > 0;
    // Acts only when a daze begins or ends. Calling showHurtEyes in every frame would cut short
    // the hurt eyes of a wince.
    if (dazed != stars[side]->activeSelf()) {
        stars[side]->setActive(dazed);
        duck[side]->avatar->showHurtEyes(dazed);
    }
    cooldown[side] = std::max(0.f, cooldown[side] - speedup * Time::deltaTime());
    if (dazed) {
        daze[side] -= Time::deltaTime();
    } else if (bothReady()) {
        attackspeed[side] -= speedup * Time::deltaTime();
    }
}

void BattleControl::runTimingCircle() {
    switch (spUI->step()) {
        case TimingCircle::Event::none: break;
        case TimingCircle::Event::hit: duck[player]->special = true; [[fallthrough]];
        case TimingCircle::Event::tooEarly:
            attackspeed[player] = 0;
            ++sp[player];
            break;
        case TimingCircle::Event::closed:
            cooldown[player] = fullCooldown(player);
            circlePlayed_ = true;
            break;
    }
}

// The opponent needs no circle: once its timer and its cooldown have both run out, its next attack
// becomes special. This runs in the player's pass too, and sp keeps the special if the player's
// duck attacks first.
void BattleControl::chargeEnemySpecial() {
    if (attackspeed[enemy] <= 0 && duck[enemy]->readyToAttack) specialReady2 = true;
    if (cooldown[enemy] > 0) specialReady2 = false;
    if (!specialReady2 || duck[enemy]->weaponId <= 0) return;

    duck[enemy]->special = true;
    attackspeed[enemy] = 0;
    cooldown[enemy] = fullCooldown(enemy);
    ++sp[enemy];
    specialReady2 = false;
}

void BattleControl::attack(int side) {
    BattleDuck& attacker = *duck[side];
    // The flag outlives the attack it was set for, so it is cleared here unless sp still holds a
    // special. Attack picks the clip by it, so this has to come first.
    if (sp[side] < 1) {
        attacker.special = false;
    } else {
        --sp[side];
    }
    attacker.Attack();
    SetLocalPosZ(attacker.object(), kAttackerZ);
    SetLocalPosZ(attacker.enemy->object(), 0);

    if (attacker.weaponId > 0) attackspeed[side] = attackspeedlist.at(attacker.weaponId);
    // Weapon 4 at the player's speed level 50 waits 0.4 + 1.5 = 1.9, about 0.63 seconds at a
    // speedup of 3.
    attackspeed[side] += speedTerm(side);
    if (side == player) circlePlayed_ = false;
    dazedSinceAttack[side] = false;
}

bool BattleControl::dazeSide(int side, float seconds) {
    if (std::exchange(dazedSinceAttack[side], true)) return false;
    daze[side] = seconds;
    return true;
}

void BattleControl::catchBreath(int side) {
    attackspeed[side] = kWaitAfterPotion;
    (side == player ? specialReady : specialReady2) = false;
}

void BattleControl::knockOut(int loser) {
    // Called here because the method ends by switching off update, which would otherwise draw the
    // last blow's loss.
    showHitPoints();
    for (const int side : {player, enemy}) {
        specialGUI[side]->object().setActive(false);
        stars[side]->setActive(side == loser);
        duck[side]->avatar->showHurtEyes(side == loser);
    }
    quitButton->setActive(false);
    ko->setActive(true);
    setEnabled(false);
}

}  // namespace mire
