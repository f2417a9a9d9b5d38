#pragma once

#include <array>
#include <string_view>

/// The best grand-dojo score of each mini-game. It is saved, and outlives a clear.
namespace mire::Highscores {

/// Whole numbers; entry world × 5 + skill.
inline std::array<float, 25> highscores{};

/// A world or skill outside 0 to 4 reads as 0 and is not written.
float GetHighScore(int world, int skill);
void SetHighScore(int world, int skill, float score);

/// By the mini-game's scene name.
float GetHighScore(std::string_view levelName);
void SetHighScore(std::string_view levelName, float score);

int StringToWorld(std::string_view input);
int StringToSkill(std::string_view input);

}  // namespace mire::Highscores
