/*
 * Keeps the scores in one flat array, a row of skills for each world; the overloads by scene name
 * turn the name into a world and a skill and call the ones by number.
 */
#include "core/highscores.h"

#include "core/training_game.h"

namespace mire::Highscores {
namespace {

constexpr int kSkillCount = Levels::kSkills.size();

// Both are checked because world 0 with skill 7 would otherwise hit entry 7, which is world 1,
// skill 2.
bool isEntry(int world, int skill) {
    return world >= 0 && world < TrainingGame::kWorlds && skill >= 0 && skill < kSkillCount;
}

}  // namespace

float GetHighScore(int world, int skill) { return isEntry(world, skill) ? highscores[world * kSkillCount + skill] : 0; }

void SetHighScore(int world, int skill, float score) {
    if (isEntry(world, skill)) highscores[world * kSkillCount + skill] = score;
}

float GetHighScore(std::string_view levelName) {
    return GetHighScore(StringToWorld(levelName), StringToSkill(levelName));
}

void SetHighScore(std::string_view levelName, float score) {
    SetHighScore(StringToWorld(levelName), StringToSkill(levelName), score);
}

int StringToWorld(std::string_view input) { return static_cast<int>(TrainingGame::fromScene(input).world); }
int StringToSkill(std::string_view input) { return static_cast<int>(TrainingGame::fromScene(input).skill); }

}  // namespace mire::Highscores
