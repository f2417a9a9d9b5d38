/*
 * Puts the things that the duck meets into the scene. People from all areas are gathered first and
 * made in one call, under one parent. Then each area gets a parent of its own, under which its
 * other things are made by kind and its coins are laid. Pictures of props are left to
 * `addScenery`, so a prop leads to something here only if it has a door.
 */
#include "overworld/map/things.h"

#include "engine/physics/collider.h"
#include "menus/prizes/collectable_object.h"
#include "overworld/buildings/shop_entrance.h"
#include "overworld/buildings/wonder_wheel_guy.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/world_map.h"
#include "overworld/people/people.h"
#include "overworld/terrain/overworld_coin.h"
#include "overworld/travel/underground.h"
#include "overworld/travel/wipes.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr Color kUnlitFloor{0.25f, 0.22f, 0.3f};

// The depth follows both the row and the level of the cell under the point, so the point should
// lie within `area`.
Vec3 standingAt(const Area& area, Vec2 point) { return {point, depthAt(point.y, area.zAdjustmentAt(Cell::at(point)))}; }

// The floor, walls and crystals form one object and the roof another at the same mouth, so that
// `CaveRoof` can be handed the pieces inside that change with it.
void addCave(Object& parent, const Area& area, const Thing& thing) {
    const Vec2 mouth = thing.at.centre();
    Object& inside = parent.add("caveFloor", {mouth, kFlatDepth});
    Sprite& floor = inside.attach<Sprite>("overworld/ground_caves/floor");
    inside.with<Sprite>("overworld/ground_caves/walls", area.style.rock);
    Sprite& crystals = inside.attach<Sprite>("overworld/ground_caves/crystals");

    // The roof hides the room, but not a duck in the mouth.
    Object& roof = parent.add(thing.name, {mouth, standingAt(area, mouth + kUp.centre() / 4).z});
    roof.with<Sprite>("overworld/ground_caves/roof", area.style.rock)
        .with<Sprite>("overworld/ground_caves/cap", area.style.summit);
    // The room is measured from cell zero because the collider sits on the roof, whose own origin
    // is the mouth. It is stretched a quarter of a cell down, into the mouth.
    const Rect room = caveRoom({}).rect().including({0, -kCellSize.y / 4});
    // It has to be a trigger: `DuckMovement` counts a spot under any other collider as taken.
    roof.with<BoxCollider>(room.size(), ColliderOptions{.offset = room.centre(), .trigger = true});
    CaveRoof& fade = roof.attach<CaveRoof>();
    fade.floorPieces = {floor};
    // Multiplied channel by channel: a white path would give exactly `kUnlitFloor`, and a darker
    // one gives a darker floor.
    fade.outsideFloorColour = area.style.path * kUnlitFloor;
    fade.insideFloorColour = area.style.path;
    fade.extraThingsToHide = {crystals};
}

void addSinkHole(Object& parent, const Area& area, const Thing& thing) {
    const bool city = area.world == Worlds::CITY;
    parent.add(thing.name, {thing.at.centre(), kFlatDepth})
        .with<Sprite>(city ? "overworld/ground/manhole" : "overworld/ground/sinkHole")
        .with<SinkHole>(city, sinkWipeTemplate());
}

void addExit(Object& parent, const Area& area, const Thing& thing) {
    Object& exit = parent.add(thing.name, standingAt(area, thing.at.centre()));
    exit.with<UndergroundExit>(area.world == Worlds::CITY, flyWipeTemplate());
    // Offsets from the exit's own depth: the rope hangs behind it, and the daylight falls in
    // front.
    exit.add("rope", {0, 0, 0.05f}).with<Sprite>("overworld/ground_caves/ropeLadder");
    exit.add("daylight", {0, 0, -0.08f})
        .with<Sprite>("overworld/ground_caves/daylight")
        .with<Animate>(Tween::bounce(1.6f).alphaTo(0.6f));
}

void addThing(Object& parent, const Area& area, const Thing& thing) {
    const Vec3 position = standingAt(area, thing.at.centre());
    switch (thing.kind) {
        case Thing::Kind::scenery:
        // Scenery is drawn by `addScenery`, and people have already been made from `placementsOf`.
        case Thing::Kind::person: return;
        case Thing::Kind::prop:
            // The door's name joins the area and the door: area "Wood" with door "Shop" gives
            // "WoodShopDoor".
            if (!thing.door.empty()) addDoor(parent, position.xy(), thing.door).name = area.name + thing.door + "Door";
            return;
        case Thing::Kind::find: addCollectable(parent, thing.name, position, thing.level); return;
        case Thing::Kind::cave: return addCave(parent, area, thing);
        case Thing::Kind::sinkHole: return addSinkHole(parent, area, thing);
        case Thing::Kind::exit: return addExit(parent, area, thing);
    }
}

// Each placement carries its level along, since the areas are no longer at hand where the people
// are made.
std::vector<Placement> placementsOf(const WorldMap& map) {
    std::vector<Placement> placements;
    for (const Area& area : map.areas()) {
        for (const Thing& thing : area.things) {
            if (thing.kind != Thing::Kind::person) continue;
            placements.push_back({thing.name, thing.at, thing.facing, area.zAdjustmentAt(thing.at), thing.aside});
        }
    }
    return placements;
}

}  // namespace

void addThings(Scene& scene, const WorldMap& map) {
    Object& people = scene.add("people");
    addPeople(people, CameraLinks::get(), placementsOf(map));
    // This lookup has to follow `addPeople`, because the parent is empty until then.
    people.child("wheelHost").with<WonderWheelGuy>();

    for (const Area& area : map.areas()) {
        Object& parent = scene.add(area.name);
        for (const Thing& thing : area.things) addThing(parent, area, thing);
        // A coin lies at a free point, not on a cell's centre, so it can be between two cells;
        // `DuckMovement::acrossCoinAt` handles that case.
        for (const Vec2 coin : area.coins) makeOverworldCoin(parent.add("coin", standingAt(area, coin)));
    }
}

}  // namespace mire
