#pragma once

#include "core/inventory.h"
#include "engine/behaviour.h"

namespace mire {

class OverworldLink;
class Sprite;

/// An item lying in the overworld, which the duck picks up by walking to it. One that is owned is not shown.
class CollectableObject : public Behaviour {
public:
    /// The item, and the level at which it is given.
    Inventory::InventoryObject objectDetails;
    /// Given the item's icon at the start, if there is one.
    Ref<Sprite> icon;

    explicit CollectableObject(Inventory::InventoryObject details) : objectDetails(std::move(details)) {}

    void start() override;
    void update() override;

private:
    Ref<OverworldLink> overworld_;
};

/// The item of that word (see `Items::findKey`), hovering and glinting over `position`. Throws if there is none.
Object& addCollectable(Object& parent, std::string_view itemWord, Vec3 position, int level = 1);

}  // namespace mire
