#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "playtest/player.h"

/// All that playtest knows about the game above the engine, bots apart.
namespace mire::GameHooks {

/// Defines the scenes and asks for the first, on a system whose language is `language` ("de").
void startUp(const std::string& language);

void dropTransition();
bool isUncovered();
/// Advice, such as that on reaching the level cap, is holding the game up.
bool isHelpOpen();
/// Does nothing unless the game is waiting.
void dismissOpeningCard(Player& player);
/// The training-over box or the KO screen is up.
bool hasEnded();

using SavedValue = std::variant<std::string, int, float>;
/// The live value of every saved key.
std::vector<std::pair<std::string, SavedValue>> progress();
/// Writes the key and loads the progress. Throws for an unknown key or a value of the wrong type.
void setProgress(const std::string& key, const std::string& value);
std::string exportCode();
/// "success" or "invalid".
std::string importCode(const std::string& code);

void saveOnQuit();

}  // namespace mire::GameHooks
