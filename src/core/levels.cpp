/*
 * Keeps the XP of the five skills and turns it into levels, progress and pop-ups. Gains enter
 * through IncreaseXP, which asks IsOverLimit first, then adds to the skill and to the owed amount,
 * and lets showOwedXP hand that amount to the scene's bar. The getters read the shared values
 * through xpOf and convert them on each call.
 */
#include "core/levels.h"

#include "core/overworld_globals.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace mire::Levels {
namespace {

constexpr float kXPPerLevel = 100, kXPPerMasterLevel = 1000;
constexpr float kMasterLevel = 100, kMasterXP = kMasterLevel * kXPPerLevel;
constexpr std::array<float, kWorldCount> kWorldCaps{2000, 4000, 6000, 8000, 10000, 10000};
constexpr float kGrandDojoCap = 909'900;
constexpr float kSecondsBetweenPopUps = 1;

bool isSkill(Skills skill) { return static_cast<std::size_t>(skill) < kSkills.size(); }

float& xpOf(Skills skill) {
    // In the order of `Skills`, whose value is the index. `at` throws for other values, so GetXP
    // asks isSkill first.
    static constexpr std::array kFields{&powerXP, &speedXP, &defenceXP, &healthXP, &specialXP};
    return *kFields.at(static_cast<std::size_t>(skill));
}

void showOwedXP() {
    // With the stamp at 0, nothing pops up in the first second of a scene; gains wait in
    // amountOwed.
    if (currentLevel != scene().index()) {
        currentLevel = scene().index();
        lastTimeIncreased = 0;
    }
    const int owed = roundToInt(amountOwed);
    if (lastTimeIncreased >= Time::sceneTime() - kSecondsBetweenPopUps || owed <= 0) return;

    lastTimeIncreased = Time::sceneTime();
    if (const Ref<GainDisplay> bar = scene().find<GainDisplay>()) {
        // Cleared only when a bar takes it: without one, the debt is kept for a later gain to
        // show.
        amountOwed = 0;
        bar->showGain(owed);
    }
}

}  // namespace

float XPInRange(float xp) { return xp >= 0 ? std::min(xp, kMaxXP) : 0; }

int XPToLevel(float xp) {
    return floorToInt(xp < kMasterXP ? xp / kXPPerLevel : (xp - kMasterXP) / kXPPerMasterLevel + kMasterLevel);
}

// 10,000 is a multiple of 1,000, so the upper range needs no subtraction: 12,500 gives 12.5, and
// so 0.5.
float XPToProgress(float xp) { return repeat(xp / (xp < kMasterXP ? kXPPerLevel : kXPPerMasterLevel), 1); }

float GetXP(Skills skill) { return isSkill(skill) ? xpOf(skill) : 0; }
int GetLevel(Skills skill) { return XPToLevel(GetXP(skill)); }
float GetLevelUpProgress(Skills skill) { return XPToProgress(GetXP(skill)); }
float GetProgress(Skills skill) { return std::min(1.f, GetXP(skill) / kMasterXP); }

Color GetColour(Skills skill) {
    constexpr std::array kColours{powerColour, speedColour, defenceColour, healthColour, specialColour};
    return isSkill(skill) ? kColours[static_cast<std::size_t>(skill)] : Color{0, 0, 0, 0};
}

int GetTotalLevel() { return GetTotalLevel(powerXP, speedXP, defenceXP, healthXP, specialXP); }

int GetTotalLevel(float power, float speed, float defence, float health, float special) {
    return XPToLevel(power) + XPToLevel(speed) + XPToLevel(defence) + XPToLevel(health) + XPToLevel(special);
}

bool DuckHasTrainedSomething() {
    return std::ranges::any_of(kSkills, [](Skills skill) { return GetXP(skill) > 0; });
}

bool IsOverLimit(Skills skill) {
    const auto world = static_cast<std::size_t>(OverworldGlobals::currentWorld);
    const float cap = OverworldGlobals::grandDojo ? kGrandDojoCap : kWorldCaps.at(world);
    if (GetXP(skill) < cap) return false;
    if (GetXP(skill) < cap + kXPPerLevel) xpOf(skill) = cap;
    return true;
}

void IncreaseXP(Skills skill, float amount) {
    // The cap is checked before adding, so one gain may pass it: on the Farm 1,990 + 30 gives
    // 2,020, which the next call takes back to 2,000. From 2,100 up the XP is left alone.
    if (IsOverLimit(skill)) return Log::info("Cannot increase xp further in this mini game");
    xpOf(skill) += amount;
    amountOwed += amount;
    showOwedXP();
}

}  // namespace mire::Levels
