/*
 * Moves the prize wheel's host about the overworld and keeps track of which spots are closed. The
 * list and the current spot are static, so they outlast the host object and can be reached from
 * the wheel's scene through markVisited.
 */
#include "overworld/buildings/wonder_wheel_guy.h"

#include "core/overworld_globals.h"
#include "overworld/terrain/level_pieces.h"
#include "shell/epoch.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr int kBuilderId = 3;
/// The spot in the Mountains lies on high ground.
constexpr int kHighSpot = 2;
constexpr float kHighSpotLevel = -0.035f;

}  // namespace

// Searches by id, because Shuffle changes the order and an index would find the wrong spot.
WonderWheelGuy::Location* WonderWheelGuy::GetLocation(int id) {
    const auto found = std::ranges::find(locations, id, &Location::id);
    return found == locations.end() ? nullptr : &*found;
}

void WonderWheelGuy::markVisited() {
    Location* spot = GetLocation(currentLocation);
    if (!spot) return;
    Log::info("Setting location {}", spot->id);
    spot->timeLastThere = Epoch::Current();
    Log::info("{}", spot->timeLastThere);
}

void WonderWheelGuy::Shuffle() { locations = ExtensionMethods::Shuffle(locations); }

// Takes the first spot in shuffled order that has been closed for at least 50001 seconds. If there
// is none, the host is hidden and currentLocation stays as it was.
void WonderWheelGuy::Move() {
    Shuffle();
    for (const Location& spot : locations) {
        const int elapsed = Epoch::SecondsElapsed(spot.timeLastThere);
        if (elapsed < kClosedSeconds) continue;

        Log::info("Area {}: {}", spot.id, elapsed);
        currentLocation = spot.id;
        object().setPosition(spot.position);
        LevelPiece& piece = object().get<LevelPiece>();
        if (spot.id == kHighSpot) piece.zAdjustment = kHighSpotLevel;
        piece.settle();
        return;
    }
    object().setActive(false);
}

void WonderWheelGuy::awake() {
    if (locations.empty()) {
        Log::info("setting locations");
        for (int id = 0; id < std::ssize(kSpots); ++id) locations.emplace_back(id, kSpots[id].x, kSpots[id].y, 0);
    }
    Move();
    // Comes after Move, so it hides even a host that has just been given a spot.
    if (OverworldGlobals::NPCprogress[kBuilderId] == 0) object().setActive(false);
}

}  // namespace mire
