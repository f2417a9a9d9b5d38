#pragma once

#include <array>

#include "engine/math.h"

/// The duck's five skills: their experience, the levels it amounts to, and the cap on training.
namespace mire::Levels {

enum class Skills { power, speed, defence, health, special };
inline constexpr std::array kSkills{Skills::power, Skills::speed, Skills::defence, Skills::health, Skills::special};

inline float powerXP = 0, speedXP = 0, defenceXP = 0, healthXP = 0, specialXP = 0;

inline constexpr Color powerColour = Color::bytes(224, 145, 51);
inline constexpr Color speedColour = Color::bytes(90, 188, 214);
inline constexpr Color defenceColour = Color::bytes(156, 51, 206);
inline constexpr Color healthColour = Color::bytes(95, 198, 73);
inline constexpr Color specialColour = Color::bytes(226, 200, 76);

/// Where the trained skill stood when the current mini-game began.
inline int levelAtStartOfMiniGame = 0;
inline float xpAtStartOfMiniGame = 0;

/// XP gained since the last pop-up, the scene time of that pop-up, and the index of the scene it was shown in.
inline float amountOwed = 0;
inline float lastTimeIncreased = 0;
inline int currentLevel = 0;

/// The scene's XP bar, as far as rising XP needs to know it.
class GainDisplay {
public:
    virtual ~GainDisplay() = default;
    /// Pops up "+<xp>xp" and refreshes the bar.
    virtual void showGain(int xp) = 0;
};

/// No duck trains beyond this: XP above it was not earned in the game, and is read as this.
inline constexpr float kMaxXP = 1'000'000;
/// XP read from outside (a save, another player's duck) as the game can hold it: above the highest is the highest,
/// so a duck trained that far does not start again at 0, and below 0 or not a number is 0.
float XPInRange(float xp);

/// A level takes 100 XP up to level 100, and 1,000 from there on.
int XPToLevel(float xp);
/// The fraction of the way to the next level.
float XPToProgress(float xp);

float GetXP(Skills skill);
int GetLevel(Skills skill);
float GetLevelUpProgress(Skills skill);
/// The fraction of the way to level 100.
float GetProgress(Skills skill);
Color GetColour(Skills skill);

int GetTotalLevel();
int GetTotalLevel(float power, float speed, float defence, float health, float special);
bool DuckHasTrainedSomething();

/// Whether the skill has reached the cap of the current dojo. An overshoot of less than a level is taken back.
bool IsOverLimit(Skills skill);
/// Adds XP unless the cap has been reached, and shows what has been gained at most once a second.
void IncreaseXP(Skills skill, float amount);

}  // namespace mire::Levels
