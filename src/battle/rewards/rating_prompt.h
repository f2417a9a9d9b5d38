#pragma once

#include <string>

/// Asks the player to rate the game.
namespace mire::RatingPrompt {

/// The game's page in a store. Without one the player is not asked.
inline std::string storeLink;
inline bool shownThisRun = false;

/// Shows it, if there is a store link and it has not been shown since the game was started.
void show();
/// Shows it regardless.
void forceShow();

}  // namespace mire::RatingPrompt
