/*
 * Watches where the duck stands, to send it below ground, bring it back or open a cave to view.
 * Holes and exits only launch a wipe, which moves the duck and changes the camera's
 * currentLocation midway; both read that location to know when they may fire again. Caves use no
 * wipe and follow their collider.
 */
#include "overworld/travel/underground.h"

#include "core/overworld_globals.h"
#include "engine/physics/collider.h"
#include "overworld/camera/camera_boundaries.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/travel/wipes.h"

namespace mire {
namespace {

constexpr float kReach = 0.32f;
constexpr float kFadeStep = 0.05f;

bool duckIsAt(const Object& spot) {
    return distance(CameraLinks::get().duck->position(), spot.position().xy()) < kReach;
}

bool isUnderground() {
    return Camera::main().object().get<CameraBoundaries>().currentLocation != Locations::MAIN_WORLD;
}

}  // namespace

void SinkHole::update() {
    // Without this latch a new wipe would start every frame until the duck is moved. It clears
    // underground, so the hole works again after the return.
    if (done) {
        done = !isUnderground();
    } else if (duckIsAt(object())) {
        done = true;
        CameraLinks::get().duck->stopAfterThisStep();
        TravelWipe::launch(sinkWipe).get<SinkWipe>().city = city;
    }
}

void UndergroundExit::update() {
    if (done_) {
        done_ = isUnderground();
    } else if (duckIsAt(object())) {
        done_ = true;
        FlyWipe& wipe = TravelWipe::launch(flyTransition).get<FlyWipe>();
        wipe.underGroundExit = true;
        wipe.city = city;
    }
}

void CaveRoof::start() {
    roofPieces = object().findAllInChildren<Sprite>();
    pc = object().get<Collider>();
    dm = CameraLinks::get().duck;
    if (pc->overlapPoint(dm->position())) alpha = 0;
    show();
}

void CaveRoof::update() {
    // One step of 0.05 every second frame makes a full fade last about 40 frames.
    ready = !ready;
    if (ready) return;
    const float wanted = pc->overlapPoint(dm->position()) ? 0 : 1;
    if (alpha == wanted) return;
    alpha = moveTowards(alpha, wanted, kFadeStep);
    show();
}

// On the way in, the floor lights up first and the roof goes after it.
void CaveRoof::show() {
    // At alpha 0.5 the roof is still opaque and the floor has its inside colour; at 0.25 the roof
    // is at 0.5 and the extra things at 0.75.
    for (const Ref<Sprite>& piece : roofPieces) piece->color.a = std::min(1.f, 2 * alpha);
    for (const Ref<Sprite>& thing : extraThingsToHide) thing->color.a = 1 - alpha;
    for (const Ref<Sprite>& piece : floorPieces)
        piece->color = lerp(insideFloorColour, outsideFloorColour, 2 * alpha - 1);
}

void ChangeSpriteIfCity::awake() {
    if (OverworldGlobals::currentWorld == Worlds::CITY) object().get<Sprite>().image = citySprite;
}

}  // namespace mire
