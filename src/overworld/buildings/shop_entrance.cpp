#include "overworld/buildings/shop_entrance.h"

#include "core/levels.h"
#include "core/overworld_globals.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"

namespace mire {
namespace {

/// Just under a row, so that a duck in the cell below stays outside.
constexpr float kReach = 0.63f;

Transition::Type transitionInto(std::string_view scene) {
    using enum Transition::Type;
    if (scene == "Shop") return SHOP_ZOOM;
    if (scene == "Salon") return SALON_ZOOM;
    if (scene == "Training" || scene == "GrandDojo") return TRAINING_ZOOM;
    if (scene == "Tournament") return BATTLE_ZOOM;
    return CIRCLE_ZOOM;
}

}  // namespace

void ShopEntrance::awake() { duck = CameraLinks::get().duck; }

void ShopEntrance::update() {
    const float away = distance(duck->object().position().xy(), object().position().xy());
    if (away > kReach) done = false;
    if (away >= kReach || done) return;

    done = true;
    // A duck that has found a door counts as having trained, which ends the hints for beginners.
    Levels::powerXP = std::max(Levels::powerXP, 1.f);
    OverworldGlobals::justExitedABuilding = true;
    Transition::TransitionToScene(Transition::Type::CIRCLE_ZOOM, transitionType, targetScene);
}

Object& addDoor(Object& parent, Vec2 position, std::string targetScene) {
    const Transition::Type type = transitionInto(targetScene);
    return parent.add("door", position).with<ShopEntrance>(std::move(targetScene), type);
}

}  // namespace mire
