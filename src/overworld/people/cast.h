#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/entry/tournaments.h"

namespace mire {

/// The ids that the quests and the teachers know each other by: places in `OverworldGlobals::NPCprogress`.
namespace NpcId {

inline constexpr int kBuilder = 3, kBerries = 8, kRambler = 13, kLetterGiver = 20, kMallard = 32, kGlasses = 36,
                     kPolice = 45;
/// The teachers of jumping, climbing, flying and swimming follow one another.
inline constexpr int kFirstTeacher = 50, kLastTeacher = 53;
/// Its after-beating text serves all who have none.
inline constexpr int kDefaultGloater = 24;

}  // namespace NpcId

/// The stage of that NPC's story; throws for an id out of range.
int& progressOf(int npcId);

// clang-format off
enum class Role {
    challenger, guide, bystander, tutorial, trainer, wheel, saveTransfer, teacher, rambler,
    builder, letter, berries, glasses, blocker, mallard, witness, police
};
// clang-format on

/// One entry of "tables/npcs.toml".
struct CastMember : TournamentBattle {
    std::string name;
    int id = 0;
    Worlds world = Worlds::FARM;
    Role role = Role::bystander;
    bool cave = false;
    /// What its battle or its quest pays: an item, or else coins.
    std::optional<Inventory::InventoryObject> prize;
    int coins = 0;
    /// What it says instead, in English, to a duck that has won the Forest's tournament and cannot jump.
    std::string confusedText;

    bool fights() const { return role == Role::challenger || role == Role::mallard || role == Role::police; }
};

/// Throws, naming the line, unless every id is cast once, in a role that fits it, with real items and all its lines.
std::vector<CastMember> readCast(const Data& table);
const std::vector<CastMember>& cast();
/// Null if there is nobody of that name.
const CastMember* findCastMember(std::string_view name);

}  // namespace mire
