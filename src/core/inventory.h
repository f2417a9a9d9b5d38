#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The items that the player owns.
namespace mire::Inventory {

enum class Types { WEAPON, COSTUME, HAT, QUEST, COINS };
/// "WEAPON", "COSTUME" and so on.
std::string_view kindName(Types type);

inline constexpr int kMaxLevel = 5;

/// Names one item. Ids are unique within a kind only.
struct InventoryObject {
    int itemId = 0;
    Types type = Types::WEAPON;
    std::string name, description;
    int level = 1;
};

/// An entry is the item database's own object, so its level is the level owned wherever the item is looked up.
using Entry = std::shared_ptr<InventoryObject>;

/// In the order in which they were added.
inline std::vector<Entry> inventory;
/// The name of the item selected on the inventory screen, and whether that screen is open.
inline std::string currentlySelected;
inline bool isShowing = false;

/// Gives the player an item of the database at `level`. One that is owned already stays a single entry and keeps a
/// higher level. Returns the entry, or none for an item that does not exist. Every gift, prize and purchase uses this.
Entry grant(int id, Types type, int level = 1);
/// Appends `item`, owned or not, unless its id is 0 or less. Returns it.
Entry AddInventoryObject(Entry item);

/// The first such entry, or none.
Entry GetByTypeAndID(Types type, int id);
Entry GetByName(std::string_view name);

inline bool Contains(int id, Types type) { return GetByTypeAndID(type, id) != nullptr; }
inline bool Contains(std::string_view name) { return GetByName(name) != nullptr; }
inline bool ContainsInventoryItem(int id, Types type) { return Contains(id, type); }
inline bool ContainsInventoryObject(int id, Types type) { return Contains(id, type); }

/// Removes the first such entry, if there is one.
void DeleteItemByTypeAndID(Types type, int id);
void DeleteInventoryObject(int index);

}  // namespace mire::Inventory
