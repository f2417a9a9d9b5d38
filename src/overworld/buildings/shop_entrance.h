#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "shell/transition.h"

namespace mire {

class DuckMovement;

/// A door of the overworld. It starts the change to its building when the duck steps on it.
class ShopEntrance : public Behaviour {
public:
    Ref<DuckMovement> duck;
    std::string targetScene;
    /// How the building is uncovered.
    Transition::Type transitionType;
    /// It has fired, and the duck has not left it since.
    bool done = false;

    ShopEntrance(std::string target, Transition::Type type) : targetScene(std::move(target)), transitionType(type) {}

    void awake() override;
    void update() override;
};

/// The unseen object "door" on a building's threshold, with the transition that suits `targetScene`. The cell below it
/// must be walkable: the duck comes out there.
Object& addDoor(Object& parent, Vec2 position, std::string targetScene);

}  // namespace mire
