/*
 * Keeps the camera on its target inside the limits of the current world, easing an eighth of the
 * remaining way in each update. Areas and switchers near the duck write the world straight into
 * the camera's behaviour; the next update picks the matching limits and publishes the world to the
 * overworld globals. When the target stays out of view too long, the world is chosen again by
 * distance and the camera jumps one update later.
 */
#include "overworld/camera/camera_boundaries.h"

#include <algorithm>
#include <utility>

#include "core/overworld_globals.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/npc.h"

namespace mire {
namespace {

constexpr float kEasePerFrame = 1.f / 8;
constexpr Vec2 kOffScreen{9.6f, 5.4f};
constexpr int kOffScreenFrames = 20;
constexpr float kSwitcherReach = 3;

/// What every NPC of the scene says, in the order of their ids, an empty line after each.
void logAllLines() {
    std::vector<Ref<NPC>> people = scene().findAll<NPC>();
    std::ranges::sort(people, {}, [](const Ref<NPC>& npc) { return npc->id; });
    std::string all;
    const auto add = [&all](const std::string& line) {
        if (!line.empty()) all += line + "\n";
    };
    for (const Ref<NPC>& npc : people) {
        for (const std::string* line :
             {&npc->dialogue, &npc->dialogue2, &npc->dialogue3, &npc->dialogueAfterBeatingPlayer}) {
            add(*line);
        }
        std::ranges::for_each(npc->longMessages, add);
        all += "\n";
    }
    Log::info("{}", all);
}

/// The upper limit wins where the two cannot both be kept.
float keepWithin(float centre, float half, float low, float high) {
    // With a half size of 5 and limits 0 to 8, a centre of 2 is first raised to 5 and then lowered
    // to 3, so the view ends flush at 8 and shows 2 units below 0.
    return std::min(std::max(centre, low + half), high - half);
}

}  // namespace

Rect& CameraBoundaries::boundariesOf(Worlds world, Locations location) {
    switch (world) {
        case Worlds::FARM: return farmBoundaries;
        case Worlds::FOREST: return forestBoundaries;
        case Worlds::MOUNTAINS: return mountainsBoundaries;
        case Worlds::DESERT:
            return location == Locations::UNDERGROUND_DESERT ? desertUndergroundBoundaries : desertBoundaries;
        case Worlds::SWAMP: return swampBoundaries;
        case Worlds::CITY: break;
    }
    return location == Locations::UNDERGROUND_CITY ? cityUndergroundBoundaries : cityBoundaries;
}

void CameraBoundaries::ResetCamera(const Object& duck) {
    Log::info("resetting camera");
    const auto nearest = std::ranges::min_element(
        worldLocations, {}, [&](const WorldLocation& entry) { return distance(entry.centre, duck.position().xy()); });
    // An empty list falls back to the farm's main world; between equal distances the earlier entry
    // wins.
    const WorldLocation best = nearest == worldLocations.end() ? WorldLocation{} : *nearest;
    currentWorld = best.world;
    currentLocation = best.location;
}

void CameraBoundaries::awake() {
    // Read before SetPosition first writes these globals, so the camera opens in the world they
    // already hold.
    currentWorld = OverworldGlobals::currentWorld;
    currentLocation = OverworldGlobals::currentLocation;
    moveTo(object().position().xy());
}

// So that even the first picture keeps within the limits. By now every NPC has taken its lines.
void CameraBoundaries::start() {
    logAllLines();
    SetPosition();
    moveTo(targetPos);
}

void CameraBoundaries::update() {
    SetPosition();
    moveTo(ready == 1 ? targetPos : lerp(object().position().xy(), targetPos, kEasePerFrame));
    // Must come before watchDuck: a Jump() there sets 1, which has to last until the next update.
    // Raised afterwards it would become 2, and the camera would ease instead.
    ready = std::min(ready + 1, 2);
    watchDuck();
}

void CameraBoundaries::SetPosition() {
    OverworldGlobals::currentWorld = currentWorld;
    OverworldGlobals::currentLocation = currentLocation;
    const Rect limits = boundariesOf(currentWorld, currentLocation);
    const Vec2 wanted = target->position().xy(), half = Camera::main().halfSize();
    targetPos = {keepWithin(wanted.x, half.x, limits.min.x, limits.max.x),
                 keepWithin(wanted.y, half.y, limits.min.y, limits.max.y)};
}

void CameraBoundaries::watchDuck() {
    const Vec2 away = (target->position() - object().position()).xy();
    // A very wide window still shows the duck beyond the usual reach.
    const float reach = std::max(kOffScreen.x, Camera::main().halfSize().x);
    if (std::abs(away.x) <= reach && std::abs(away.y) <= kOffScreen.y) {
        resetCounter = 0;
        return;
    }
    Log::info("duck off screen");
    // The 21st frame in a row gets past this; a single frame in view starts the count again.
    if (++resetCounter <= kOffScreenFrames) return;
    resetCounter = 0;
    ResetCamera(*target);
    Jump();
}

void CameraArea::start() {
    duck = CameraLinks::get().duck->object();
    collider2D = object().get<Collider>();
    cameraBoundaries = Camera::main().object().get<CameraBoundaries>();
}

void CameraArea::update() {
    if (std::ranges::find(nearbyWorlds, cameraBoundaries->currentWorld) == nearbyWorlds.end()) return;
    // Starts false, so the second update is the first to look. The turns stand still while the
    // camera is in a world outside the list.
    ready = !ready;
    if (!ready && collider2D->overlapPoint(duck->position().xy())) cameraBoundaries->currentWorld = world;
}

void CameraSwitcher::start() {
    duck = CameraLinks::get().duck->object();
    camBoundaries = Camera::main().object().get<CameraBoundaries>();
    justChecked = Random::chance(0.5f);
}

void CameraSwitcher::update() {
    // Skips the one update after a world was set. With the duck out of reach the flag stays false
    // and each update measures.
    if (std::exchange(justChecked, false)) return;
    const Vec2 away = (duck->position() - object().position()).xy();
    if (away.length() >= kSwitcherReach) return;
    // Exactly on the line counts as the bottom or left side.
    camBoundaries->currentWorld = (horizontal ? away.x : away.y) > 0 ? topOrRightWorld : bottomOrLeftWorld;
    justChecked = true;
}

}  // namespace mire
