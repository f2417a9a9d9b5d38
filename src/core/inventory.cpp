/*
 * Holds the owned items in one list, searched from the front. grant either raises the level of the
 * entry that is there or takes the database's object and appends it; deletion by kind and id finds
 * the index first.
 */
#include "core/inventory.h"

#include <algorithm>
#include <array>

#include "core/items.h"
#include "engine/log.h"

namespace mire::Inventory {
namespace {

auto position(Types type, int id) {
    return std::ranges::find_if(inventory, [&](const Entry& item) { return item->itemId == id && item->type == type; });
}

}  // namespace

std::string_view kindName(Types type) {
    // In the order of Types, whose value is the index.
    constexpr std::array kNames{"WEAPON", "COSTUME", "HAT", "QUEST", "COINS"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "an unknown kind";
}

Entry grant(int id, Types type, int level) {
    // With the clamp, an owned item at level 3 stays at 3 when granted at 2, and rises to 5 when
    // granted at 9.
    level = std::clamp(level, 1, kMaxLevel);
    if (const Entry owned = GetByTypeAndID(type, id)) {
        owned->level = std::max(owned->level, level);
        return owned;
    }
    const Entry item = Items::GetItemFromIDAndType(id, type);
    if (!item) return {};
    item->level = level;
    return AddInventoryObject(item);
}

Entry AddInventoryObject(Entry item) {
    if (item && item->itemId > 0) {
        inventory.push_back(item);
        Log::info("ADDED NEW {}", kindName(item->type));
    }
    return item;
}

Entry GetByTypeAndID(Types type, int id) {
    const auto found = position(type, id);
    return found == inventory.end() ? nullptr : *found;
}

Entry GetByName(std::string_view name) {
    const auto found = std::ranges::find(inventory, name, &InventoryObject::name);
    return found == inventory.end() ? nullptr : *found;
}

void DeleteItemByTypeAndID(Types type, int id) {
    // With no such entry the index equals the list's size, which DeleteInventoryObject ignores.
    DeleteInventoryObject(static_cast<int>(position(type, id) - inventory.begin()));
}

void DeleteInventoryObject(int index) {
    if (index >= 0 && index < std::ssize(inventory)) inventory.erase(inventory.begin() + index);
}

}  // namespace mire::Inventory
