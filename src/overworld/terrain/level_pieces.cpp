/*
 * Sets depth from a thing's height in the picture, or by a small step around the duck. What moves
 * freely is set again in lateUpdate, so its depth follows where the frame left it. Elevation
 * writes the duck's level, and a flag reads that level once as it wakes, so a later change does
 * not move it.
 */
#include "overworld/terrain/level_pieces.h"

#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"

namespace mire {
namespace {

constexpr float kFlagFramesPerSecond = 20;

void setDepth(Object& object, float z) { object.setPosition({object.position().xy(), z}); }

}  // namespace

void LevelPiece::settle() {
    const Vec2 spot = Cell::at(object().position().xy()).centre();
    object().setPosition({spot, depthAt(spot.y, zAdjustment)});
}

void NonSnapLevelPiece::lateUpdate() { setDepth(object(), depthAt(object().position().y, zAdjustment)); }

void BigLevelPiece::start() {
    duck = CameraLinks::get().duck->object();
    originalz = object().position().z;
}

void BigLevelPiece::lateUpdate() {
    const float above = object().position().y - duck->position().y;
    // With size 2 and amount 0.01, a piece 1 above the duck gets originalz + 0.01, and one 1 below
    // gets originalz - 0.01. At equal height or out of range it keeps its last z.
    if (above != 0 && std::abs(above) < size) setDepth(object(), originalz + std::copysign(amount, above));
}

void Flag::awake() {
    spriteRenderer = object().get<Sprite>();
    setDepth(object(), depthAt(object().position().y, zAdjustment + CameraLinks::get().duck->level()));
}

void Flag::update() {
    currentFrame += kFlagFramesPerSecond * Time::deltaTime();
    spriteRenderer->image = frames.at(roundToInt(currentFrame) % frames.size());
}

void Elevation::start() {
    pc = object().get<Collider>();
    dm = CameraLinks::get().duck;
}

void Elevation::update() {
    if (world == OverworldGlobals::currentWorld && pc->overlapPoint(dm->position())) dm->setLevel(level + kDuckOffset);
}

}  // namespace mire
