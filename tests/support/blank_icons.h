#pragma once

#include "core/items.h"
#include "engine/component.h"

namespace mire {

/// Lets the item database be built in a scene without a duck.
struct BlankIcons : Component, Items::IconSource {
    Image itemIcon(Inventory::Types, int) const override { return {}; }
};

}  // namespace mire
