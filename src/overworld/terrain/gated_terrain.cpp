/*
 * Lets the duck pass ledges, water, ladders and walls according to its skills and its level. A
 * ledge takes over the duck's movement: it switches the walking off, flies the duck along two
 * curves for a second, then hands it back and sends it on to its goal. The others leave the
 * walking alone, and only switch colliders or tell the duck in each frame what it is standing in.
 */
#include "overworld/terrain/gated_terrain.h"

#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "overworld/camera/camera_links.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"

namespace mire {
namespace {

// The elapsed time goes into the curves undivided, so one second also stands for the curve's whole
// length.
constexpr float kJumpSeconds = 1, kTakeOffReach = 0.1f;
/// The body's local z in the air, which keeps it in front of the ledge.
constexpr float kAirborneZ = -0.5f;
// Levels are compared with a tolerance because they are floating-point numbers.
constexpr float kSameLevel = 0.01f;

bool duckIsIn(const DuckMovement& duck, int layer) {
    return static_cast<bool>(Physics::overlapPoint(duck.position(), LayerMask::only(layer)));
}

}  // namespace

void Step::start() {
    dm = CameraLinks::get().duck;
    animX = dm->jumpAnimX;
    animY = dm->jumpAnimY;
    const Vec2 middle = object().position().xy();
    // The foot on the climbing side is the upper one. With distances of 2 and 1 and climbingLeft
    // set, the feet lie at (-1, 1) and (1, 0) from the middle.
    stepLeft = middle + Vec2{-distanceX / 2, climbingLeft ? distanceY : 0};
    stepRight = middle + Vec2{distanceX / 2, climbingLeft ? 0 : distanceY};
}

void Step::update() {
    if (!OverworldGlobals::canJump) return;
    if (!dm->enabled()) {
        // Walking is also off while another ledge has the duck, so only the one in control may
        // move it.
        if (dm->controllingStep.get() == this) fly();
        return;
    }
    // A player with a stick never presses the pointer, and each push is a walk of its own.
    if (Input::mouseDown() || GamepadDetector::gamepadMode) done = false;
    // Allows one jump for each press; otherwise a duck that lands on the far foot could be sent
    // straight back.
    if (done) return;
    if (leadsAcross(stepLeft)) return takeOff(true);
    if (leadsAcross(stepRight)) takeOff(false);
}

bool Step::isOnLedge(Vec2 point) const {
    // The ledge covers the object's own cell and the one above it.
    const Cell cell = Cell::at(point), lower = Cell::at(object().position().xy());
    return cell == lower || cell == lower + kUp;
}

// A path that merely passes the foot, or turns away there, is no reason to jump.
bool Step::leadsAcross(Vec2 foot) const {
    const std::vector<Vec2>& path = dm->finalPath;
    if (path.empty() || distance(dm->position(), foot) >= kTakeOffReach) return false;
    // The path must enter the ledge at once, or right after the cell of the foot.
    return isOnLedge(path[0]) || (path.size() > 1 && Cell::at(path[0]) == Cell::at(foot) && isOnLedge(path[1]));
}

void Step::takeOff(bool toTheRight) {
    right = toTheRight;
    done = true;
    i = 0;
    // Stops the walking, which would otherwise move the duck against the flight, and makes
    // update() call fly().
    dm->setEnabled(false);
    dm->controllingStep = this;
    dm->avatar->ChangeDirection(right ? Facing::right : Facing::left);
    dm->anim->gotoAndPlay(Animations::mStandSide);
    dm->shadow->setEnabled(false);
    SetLocalPosZ(dm->object().child(0), kAirborneZ);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.5f);
    invoke(kJumpSeconds, [this] { right ? StepRight() : StepLeft(); });
}

void Step::fly() {
    i += Time::deltaTime();
    // Counts from the left foot whichever way the jump goes: 0.25 seconds into a jump to the left
    // it is 0.75. Both directions therefore follow the same arc.
    const float fromLeft = right ? i : kJumpSeconds - i;
    // When the left foot is the upper one, the curve is read from the right and lowered by 1,
    // since the position is reckoned from that foot. A curve from 0 to 1 then gives 0 at the left
    // and -1 at the right.
    const float rise = climbingLeft ? animY.evaluate(kJumpSeconds - fromLeft) - 1 : animY.evaluate(fromLeft);
    SetPos(dm->object(), stepLeft + Vec2{distanceX * animX.evaluate(fromLeft), distanceY * rise});
}

void Step::StepTo(Vec2 target) {
    // Nobody can stand on the ledge itself, so a walk that ended there ends at this foot.
    const bool goesOn = dm->IsMoving() && !isOnLedge(dm->finalPath.back());
    // The old goal is read before Go() is called to plan the new walk.
    dm->newFlagPosition = goesOn ? dm->finalPath.back() : target;
    dm->setEnabled(true);
    SetPos(dm->object(), target);
    dm->Go(true);
    if (goesOn) dm->ChangeFlag();
    dm->t = 1;
    dm->shadow->setEnabled(true);
    SetLocalPosZ(dm->object().child(0), 0);
}

void BlockIfLackingSkill::start() {
    col = object().get<Collider>();
    // Sets the collider right from the start, before the first regular update.
    update();
}

void BlockIfLackingSkill::update() {
    // A piece marked for both skills heeds only jumping.
    if (jumping) {
        col->setEnabled(!OverworldGlobals::canJump);
    } else if (climbing) {
        col->setEnabled(!OverworldGlobals::canClimb);
    }
}

void WaterCollider::start() {
    Log::info("collider initiated");
    duck = CameraLinks::get().duck;
    colliders = object().onLayer(kWaterLayer).findAllInChildren<Collider>();
    update();
}

void WaterCollider::update() {
    duck->inWater = duckIsIn(*duck, kWaterLayer);
    // The colliders are touched only when the skill has changed, while inWater is renewed in each
    // frame.
    if (open_ == OverworldGlobals::canSwim) return;
    open_ = OverworldGlobals::canSwim;
    for (const Ref<Collider>& collider : colliders) collider->setTrigger(open_);
}

void Ladder::start() {
    dm = CameraLinks::get().duck;
    object().onLayer(kLadderLayer);
}

// Asks about the whole ladder layer and not just this ladder, so several ladders agree on the
// answer and do not overwrite one another.
void Ladder::update() { dm->onLadder = duckIsIn(*dm, kLadderLayer); }

void WallForElevation::start() {
    dm = CameraLinks::get().duck;
    box = object().get<Collider>();
}

void WallForElevation::update() {
    const bool below = dm->position().y < object().position().y;
    // Bars only a duck on the wall's own level, and with onlyIfDuckIsBelow only while it is below
    // the wall, so it can still come down from above.
    box->setEnabled(std::abs(dm->level() - level) < kSameLevel && (below || !onlyIfDuckIsBelow));
}

}  // namespace mire
