/*
 * Puts an item or an ability into the duck's possession first and announces it afterwards, so that
 * the announcement can show the level that is now owned.
 */
#include "overworld/people/gifts.h"

#include "core/overworld_globals.h"
#include "engine/log.h"
#include "menus/prizes/prize_dialogues.h"
#include "overworld/people/cast.h"

namespace mire {
namespace {

/// The quest items that picture the abilities are in the order of their teachers.
constexpr int kFirstAbilityItem = 9;

}  // namespace

void giveItem(int id, Inventory::Types type, int level) {
    const Inventory::Entry item = Inventory::grant(id, type, level);
    announceItem(id, type, type == Inventory::Types::QUEST ? 0 : item->level);
}

bool& abilityTaughtBy(int teacherId) {
    using namespace OverworldGlobals;
    // `at` throws for an id that is not one of the four teachers'.
    return *std::array{&canJump, &canClimb, &canFly, &canSwim}.at(teacherId - NpcId::kFirstTeacher);
}

void learnFrom(int teacherId) {
    // The second teacher, one above `kFirstTeacher`, gives item 9 + 1 = 10.
    const int item = kFirstAbilityItem + teacherId - NpcId::kFirstTeacher;
    Log::info("{}", item);
    abilityTaughtBy(teacherId) = true;
    progressOf(teacherId) = 1;
    announceSkill(item);
}

}  // namespace mire
