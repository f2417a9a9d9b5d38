#pragma once

#include <string>
#include <vector>

#include "core/items.h"
#include "engine/template.h"

namespace mire {

class Label;
class Sprite;

/// One row of the item pop-up: an icon, what it measures and how much.
class InventoryStat : public Component {
public:
    enum class Type { POWER, SPECIAL, PROTECTION, EARTH, WATER, FIRE, ELECTRICITY };

    struct Row {
        Type type;
        std::string value;
        /// Whose icon it shows: a weapon's element takes the place of its own.
        Type icon;
    };

    Ref<Label> statType, statValue;
    Ref<Sprite> sr;

    void Init(const Row& row);
};

/// What the pop-up lists for an item at its present level; nothing for a quest item.
std::vector<InventoryStat::Row> statRowsOf(const Items::Item& item);
/// 0.15 is "15%".
std::string Percentage(float fraction);

Template inventoryStatTemplate();

}  // namespace mire
