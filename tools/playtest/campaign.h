#pragma once

#include <string>

namespace mire {

class Playtest;

/// Plays the whole game as a player with a guide would, from whatever the save holds to the next stop on the road,
/// then quits as a player closing the window does. It knows the road (which world, which person, which quest, what to
/// train next, what to buy), reads only what a player could see or remember, and acts only through the `Player`.
/// Returns one line of JSON: the stop, and what this stretch of play took and paid (see docs/playtest.md).
std::string playCampaign(Playtest& playtest);

}  // namespace mire
