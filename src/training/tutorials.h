#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the intro cards say.
namespace mire::Tutorials {

struct Tutorial {
    /// The mini-game's scene name.
    std::string id;
    /// How to play and what to aim for: by touch, on a desktop and with a gamepad.
    std::string mobilePart1, mobilePart2, part1, part2, gamepadPart1, gamepadPart2;
};

/// Filled by the first lookup, and again by the first after a change of language.
inline std::vector<Tutorial> tutorials;

/// That of the loaded scene, if it has one.
std::optional<Tutorial> GetCurrent();

/// Adds those of the 25 mini-games.
void CreateTutorials();
/// Adds one from the translated words of that scene.
void CreateTutorial(const std::string& id);
void CreateTutorial(std::string id, std::string mobilePart1, std::string mobilePart2, std::string part1,
                    std::string part2, std::string gamepadPart1, std::string gamepadPart2);

/// Logs every text, for proof-reading.
void PrintOutTutorials();

}  // namespace mire::Tutorials
