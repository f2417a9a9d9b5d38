#pragma once

#include "core/worlds.h"
#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class WorldMap;

class ClickToOpenFlyMenu : public Behaviour {
public:
    Ref<Object> flyMenu;

    explicit ClickToOpenFlyMenu(Ref<Object> menu) : flyMenu(menu) {}

    void onMouseDown() override;
};

/// One destination of the fly menu.
class ClickToFly : public Behaviour {
public:
    Vec2 destination;
    Worlds cameraDestination = Worlds::FARM;
    Ref<Object> menu;
    /// Carries a `FlyWipe`.
    Template flyTransition;

    void onMouseUpAsButton() override;
};

/// The closed menu, with a card for each world: "flyToFarm" to "flyToCity".
Object& addFlyMenu(const WorldMap& map);

}  // namespace mire
