#pragma once

#include <string>

namespace mire {

class Playtest;

/// How a mini-game's bot fares with its world's band of 20 levels. Times are real ones.
struct BandReport {
    /// From the bottom of the band to its top, end boxes and retries included.
    float minutes = 0;
    int runs = 0;
    int coins = 0;
    /// From the card to the end box: at the bottom of the band, at its top, and with nobody playing. A run that does
    /// not end is cut off at `kLongestRunSeconds`.
    float firstRunSeconds = 0, topRunSeconds = 0, idleRunSeconds = 0;
};

inline constexpr float kLongestRunSeconds = 600;

/// Puts the duck in the game's world, with its skill that far (0 to 1) into the band, and opens the scene.
void openInBand(Playtest& playtest, const std::string& sceneName, float progress = 0);

/// Gives up after 20 minutes. It changes the progress.
BandReport measureBand(Playtest& playtest, const std::string& sceneName);

}  // namespace mire
