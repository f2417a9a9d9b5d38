/*
 * Reads the tournament table and turns its opponents into fighters for the battle queue. readRun
 * joins each opponent's outfit with its level, and the two getters at the end of the reading part
 * keep the results for the rest of the program. When a run starts, beginRun converts each entry
 * with GetBattle, which derives five skills from the level and the current world, queues them in
 * table order and takes the first.
 */
#include "battle/entry/tournaments.h"

#include "core/overworld_globals.h"
#include "engine/data.h"

namespace mire {
namespace {

constexpr const char* kTable = "tables/tournaments.toml";
constexpr float kXpPerLevel = 100, kXpSpread = 1000;

struct Piece {
    int id = 0, level = 1;
};

/// An optional `["topHat", 2]`.
Piece readPiece(const Data& opponent, std::string_view field, Inventory::Types type) {
    // A piece left out gets id 0 at level 1. The lines below rely on fail not returning, as item
    // is used after its null test.
    if (!opponent.has(field)) return {};
    const Data entry = opponent[field];
    const std::vector<Data> values = entry.items();
    if (values.size() != 2) entry.fail("expected an item and its level");
    const Items::Key* item = Items::findKey(values[0].text());
    if (!item || item->type != type) entry.fail("no such " + std::string(field));
    return {item->id, values[1].integer()};
}

std::vector<TournamentBattle> readRun(const Data& run) {
    std::vector<TournamentBattle> battles;
    for (const Data& opponent : run["opponent"].items()) {
        // emplace_back returns the new element, so the level that readOutfit leaves at 0 is filled
        // in place.
        battles.emplace_back(readOutfit(opponent)).averageLevel = opponent["level"].number();
    }
    if (battles.empty()) run.fail("a run needs an opponent");
    return battles;
}

std::vector<Tournament> readTournaments() {
    std::vector<Tournament> tournaments;
    for (const Data& entry : Data::load(kTable)["tournament"].items()) {
        const int world = entry["world"].integer();
        // World 0 is refused too, so the table's worlds run from 1 to kWorldCount - 1.
        if (world < 1 || world >= kWorldCount) entry.fail("no such world");
        tournaments.push_back({static_cast<Worlds>(world), entry["coins"].integer(), readRun(entry)});
    }
    return tournaments;
}

}  // namespace

TournamentBattle readOutfit(const Data& opponent) {
    const Piece weapon = readPiece(opponent, "weapon", Inventory::Types::WEAPON);
    const Piece hat = readPiece(opponent, "hat", Inventory::Types::HAT);
    const Piece costume = readPiece(opponent, "costume", Inventory::Types::COSTUME);
    const Data look = opponent["look"];
    return {.look = {.costumeId = costume.id,
                     .eyeId = look["eye"].integer(),
                     .hatId = hat.id,
                     .hairId = look.integer("hair", 0),
                     .colourId = look["colour"].integer(),
                     .eyeHue = look["hue"].number()},
            .weaponId = weapon.id,
            .weaponLevel = weapon.level,
            .hatLevel = hat.level,
            .costumeLevel = costume.level};
}

const std::vector<Tournament>& allTournaments() {
    static const std::vector<Tournament> tournaments = readTournaments();
    return tournaments;
}

const std::vector<TournamentBattle>& mallardRun() {
    static const std::vector<TournamentBattle> run = readRun(Data::load(kTable)["mallard"]);
    return run;
}

// An average of 30 gives 3000 XP at a random number of 0.5, 2500 at 0 and 3500 at 1.
float RunStarter::SetXP(float averageLevel, float randomNumber) {
    return averageLevel * kXpPerLevel + (randomNumber - 0.5f) * kXpSpread;
}

std::array<float, 5> RunStarter::SetXPs(float averageLevel, float x, float y) {
    std::array<float, 5> xp{};
    for (float& skill : xp) skill = SetXP(averageLevel, perlinNoise(x++, y));
    return xp;
}

Battle::BattleDetails RunStarter::GetBattle(const TournamentBattle& input) {
    const auto world = static_cast<float>(OverworldGlobals::currentWorld);
    // The names must keep the order of SetXPs, since each stands for one step along the noise. The
    // starting point depends on the world alone, so opponents of equal level met in one world have
    // equal skills.
    const auto [power, defence, special, speed, health] = SetXPs(input.averageLevel, world, -world);
    Battle::BattleDetails opponent{.enemyPowerXP = power,
                                   .enemyHealthXP = health,
                                   .enemyDefenceXP = defence,
                                   .enemySpeedXP = speed,
                                   .enemySpecialXP = special,
                                   .enemyAvatar = input.look};
    // Hat and costume ids come with the look; equip gets just their levels, beside the weapon's id
    // and level.
    opponent.equip(input.weaponId, input.weaponLevel, input.hatLevel, input.costumeLevel);
    return opponent;
}

void RunStarter::beginRun(const std::vector<TournamentBattle>& battles) {
    Battle::endRun();
    for (const TournamentBattle& entry : battles) Battle::battleQueue.push(GetBattle(entry));
    Battle::GetNextBattleFromQueue();
}

}  // namespace mire
