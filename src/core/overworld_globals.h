#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/inventory.h"
#include "core/worlds.h"
#include "engine/math.h"

/// The progress of the walkable world, and what is handed into and out of battles.
namespace mire::OverworldGlobals {

inline constexpr int kNoNPC = -999;
inline constexpr Vec2 kStartPosition{3.82f, 2.57f};

// Saved

/// A stage for each NPC id; 0 means that nothing has happened with that NPC.
inline std::array<int, 55> NPCprogress{};
/// From the Forest to the City: the world's number once its tournament is won, else 0.
inline std::array<int, 5> tournamentProgress{};
inline Vec2 duckPosition = kStartPosition;
inline Worlds currentWorld = Worlds::FARM;
inline std::vector<std::string> collectedCoinIds;
inline bool canFly = false, canSwim = false, canClimb = false, canJump = false;

// For this run only

inline Locations currentLocation = Locations::MAIN_WORLD;
/// The NPC whose battle is being fought, and the one that the duck is talking to.
inline int currentNPCBattle = kNoNPC, selectedNPCBattle = kNoNPC;
/// Where the cover closes on the way to a battle.
inline Vec2 battleWipePosition;
/// The coming battle is fought in a cave.
inline bool cave = false;

/// The prize of the coming battle: an item at that level or, with none, coins.
inline Inventory::Entry currentPrize;
inline int currentPrizeLevel = 0;
inline int currentCoinPrize = 0;
/// A prize has been won that the overworld has yet to show.
inline bool justWonAPrize = false, justWonCoins = false;

/// The duck is to be placed a step in front of the door that it went in by.
inline bool justExitedABuilding = false;
/// The designer was opened as the salon.
inline bool inSalon = false;
/// The running mini-game was started from the grand dojo.
inline bool grandDojo = false;

}  // namespace mire::OverworldGlobals
