#pragma once

#include "core/inventory.h"

namespace mire {

/// Grants an item, and announces it at the level at which it is now owned.
void giveItem(int id, Inventory::Types type, int level = 1);

/// Whether the duck has the ability that the teacher of that NPC id gives.
bool& abilityTaughtBy(int teacherId);
/// Gives that ability, announces it, and ends the teacher's story.
void learnFrom(int teacherId);

}  // namespace mire
