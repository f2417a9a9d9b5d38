#pragma once

/// Asks the player to rate the game.
namespace mire::RatingPrompt {

/// The installation setting that holds the link to the game's page in a store.
inline constexpr const char* kStoreLinkSetting = "MIRELUND_STORE_URL";

inline bool shownThisRun = false;

/// Shows it, if there is a store link and it has not been shown since the game was started.
void show();
/// Shows it regardless.
void forceShow();

}  // namespace mire::RatingPrompt
