#pragma once

#include <array>
#include <vector>

#include "battle/battle.h"
#include "core/worlds.h"

namespace mire {

class Data;

/// An opponent as "tables/tournaments.toml" describes it.
struct TournamentBattle {
    float averageLevel = 0;
    DuckLook look;
    int weaponId = 0, weaponLevel = 1, hatLevel = 1, costumeLevel = 1;
};

/// The look and the gear of a table's entry: all but the level.
TournamentBattle readOutfit(const Data& opponent);

struct Tournament {
    Worlds world = Worlds::FOREST;
    int coinPrize = 0;
    /// In the order in which they are fought.
    std::vector<TournamentBattle> battles;
};

const std::vector<Tournament>& allTournaments();
const std::vector<TournamentBattle>& mallardRun();

/// Turns the table's opponents into fighters: the base of both buttons that start a run.
class RunStarter : public Behaviour {
public:
    /// Its skills are spread about its average level by the noise of the current world.
    static Battle::BattleDetails GetBattle(const TournamentBattle& input);
    /// Power, defence, special, speed and health XP, from the noise at (x, y) and the four points to its right.
    static std::array<float, 5> SetXPs(float averageLevel, float x, float y);
    /// Up to five levels either side of the average, as `randomNumber` goes from 0 to 1.
    static float SetXP(float averageLevel, float randomNumber);

protected:
    /// Replaces the queue with `battles`, of which there must be one, and takes the first off it.
    static void beginRun(const std::vector<TournamentBattle>& battles);
};

}  // namespace mire
