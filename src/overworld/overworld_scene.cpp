/*
 * Assembles the overworld from the world map: the duck, the camera's limits, the scenery, the
 * things and the buttons. The camera's object is the meeting point, since it carries
 * `CameraLinks`, the boundaries and the services that other screens call through `OverworldLink`.
 * The order of building matters: the duck's area is looked up first, and the duck must be in the
 * links before the camera can be told to follow it.
 */
#include "overworld/overworld_scene.h"

#include "battle/rewards/prize_checker.h"
#include "battle/rewards/you_won_dialogue.h"
#include "core/overworld_globals.h"
#include "engine/physics/collider.h"
#include "menus/inventory/inventory_screen.h"
#include "menus/prizes/prize_dialogues.h"
#include "menus/save_buttons.h"
#include "overworld/camera/camera_boundaries.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/obstacles.h"
#include "overworld/map/scenery.h"
#include "overworld/map/things.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/player_duck.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/travel/fly_menu.h"
#include "shell/behaviours/visibility.h"
#include "shell/overworld_link.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// How far the view reaches into a neighbouring world: enough to press on the way there.
constexpr Vec2 kViewOverBorder{3.2f, 2.9f};
constexpr float kButtonPitch = 1.3f;
/// An area's trigger lies behind all that stands or lies on the ground, so that a press on a person goes to them.
constexpr float kAreaDepth = kFlatDepth + 1;

// Holds no state of its own: each call looks up its neighbours on the camera's object. The calls
// that concern the duck need `links().duck`, which `addPlayerDuck` fills in.
class OverworldServices : public Component, public OverworldLink {
public:
    Object& duckObject() const override { return links().duck->object(); }
    Locations currentArea() const override { return object().get<CameraBoundaries>().currentLocation; }
    void stopDuck() override { links().duck->Go(true); }
    void redrawDuck() override { links().duck->avatar->UpdateDuck(); }
    // The mover keeps the saved position up to date while it runs. Switched off, it cannot write
    // the old place over the progress that has just come in.
    void progressReplaced() override {
        links().duck->setEnabled(false);
        object().get<CameraBoundaries>().setEnabled(false);
    }
    void hideSpeechBubble() override {
        // There may be no bubble, in which case there is nothing to hide.
        if (links().bigSpeechBubble) links().bigSpeechBubble->hide = true;
    }

private:
    const CameraLinks& links() const { return object().get<CameraLinks>(); }
};

/// A save does not hold the area, and the duck's place tells both that and the world.
void findDuckOnMap(const WorldMap& map) {
    const Area* area = map.areaAt(Cell::at(OverworldGlobals::duckPosition));
    // Outside every area the world and the location keep the values they had.
    if (!area) return;
    OverworldGlobals::currentWorld = area->world;
    OverworldGlobals::currentLocation = area->location;
}

void addCameraRules(Scene& scene, const WorldMap& map, Object& duck) {
    CameraBoundaries& camera = scene.camera().object().attach<CameraBoundaries>();
    camera.target = duck;
    for (const Area& area : map.areas()) {
        const Region& region = map.regionOf(area);
        const Rect own = area.box.rect(), land = region.box.rect();
        const Vec2 low = own.min - kViewOverBorder, high = own.max + kViewOverBorder;
        // The view may pass the area's border but not the region's. With an area from (0, 0) to
        // (20, 10) in a region from (0, 0) to (40, 10), the limits are (0, 0) and (23.2, 10).
        camera.boundariesOf(area.world, area.location) = {{std::max(low.x, land.min.x), std::max(low.y, land.min.y)},
                                                          {std::min(high.x, land.max.x), std::min(high.y, land.max.y)}};
        camera.worldLocations.push_back({area.world, area.location, own.centre()});

        std::vector<Worlds> neighbours;
        // Only areas of the same region count, and only if they touch the widened view. A world is
        // listed once for each such area.
        for (const Area* other : region.areas) {
            if (other != &area && other->box.rect().overlaps({low, high})) neighbours.push_back(other->world);
        }
        // Being a trigger, the collider does not block the duck's path search, which stops at
        // solid ones only.
        scene.add("cameraArea", {own.centre(), kAreaDepth})
            .with<BoxCollider>(own.size(), kTrigger)
            .with<CameraArea>(area.world, neighbours);
    }
}

void addHeadUpDisplay(const WorldMap& map) {
    addCoinPill(hud(Anchor::topRight), {-1.45f, -kCornerInset});
    addPauseButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset});
    addMuteButton(hud(Anchor::topLeft), {kCornerInset + kButtonPitch, -kCornerInset});
    addInventoryButton(hud(Anchor::topRight), {-2.75f - kCornerInset, -kCornerInset});
    // One pitch to the left of the inventory button: -2.75 - 1.3 = -4.05, less the inset.
    addRoundButton(hud(Anchor::topRight), "fly", {-2.75f - kCornerInset - kButtonPitch, -kCornerInset}, "ui/fly",
                   ButtonColor::blue)
        .with<ClickToOpenFlyMenu>(addFlyMenu(map))
        .with<HideIfMenuShowing>(
            HideIfMenuShowing::Options{.targety = 1, .speed = 4, .hideIfUnderground = true, .hideIfCantFly = true});
}

void buildOverworld(Scene& scene) {
    const WorldMap& map = WorldMap::get();
    // Comes before everything else, so that whatever is built below finds the current world and
    // location already set.
    findDuckOnMap(map);

    Object& camera = scene.camera().object();
    CameraLinks& links = camera.with<OverworldServices>().attach<CameraLinks>();
    links.sfx = camera.attach<OverworldSFX>();
    addPlayerDuck(scene, links);
    // Reads `links.duck`, so it has to follow `addPlayerDuck`.
    addCameraRules(scene, map, links.duck->object());

    addScenery(scene, map);
    addObstacles(scene, map);
    addThings(scene, map);

    addHeadUpDisplay(map);
    addNewItemDialogue();
    addNewSkillDialogue();
    addYouWonDialogue();
    scene.add("prizeChecker").with<PrizeChecker>();
    scene.add("saver").with<ClickToSave>();
}

}  // namespace

void defineOverworld() { Scenes::define("Overworld", buildOverworld); }

}  // namespace mire
