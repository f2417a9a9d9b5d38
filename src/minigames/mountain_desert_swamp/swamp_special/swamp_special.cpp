/*
 * Runs the claw machine: SwampSpecial drops items on the belt and sets the pace, ClawControl aims,
 * drops and lifts the claw, and SwampSpecialItem decides what each item pays or ends. The belt's
 * speed drives the rest, since in each frame it is passed on to the surface that carries the items
 * and, scaled, to the claw. Claw and items meet only through physics: an item is scored by its own
 * position, not by any message from the claw.
 */
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/surface_effector.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kOpenDegrees = 20;
/// Units that the claw's aim moves in each sixtieth of a second of holding, and the share of the gap to it that the
/// claw closes in each step.
constexpr float kAimPerFrame = 0.1f, kFollowShare = 0.125f;
constexpr float kLiftFactor = 2;
// The claw's speed is given per sixtieth of a second, so this makes it descend at twice the belt's
// speed and rise at four times. With the belt at 1.2, the 6.5 units down take about 2.7 seconds
// and the way up half that.
constexpr float kDropSpeedPerBeltSpeed = 1.f / 30;
constexpr int kMostBombsInARow = 2;
constexpr float kBombChance = 0.5f;
constexpr float kAppleXP = 40, kGoldenAppleXP = 50;
constexpr float kBombEndSeconds = 0.2f;

// Stops exactly on the target instead of swinging past it, provided that step is not negative.
float toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

float pitch() { return Random::range(0.9f, 1.1f); }

}  // namespace

void ClawControl::awake() { rb = object().get<Rigidbody>(); }

void ClawControl::fixedUpdate() {
    const float t = Time::deltaTime();
    // Clears whatever speed contacts may have left, so that movePosition() below alone moves the
    // claw.
    rb->velocity = {};
    turnFingers(t);
    const float y = moveUpOrDown(t, rb->position().y);
    // Clamped after steering and stored, so holding a direction at the edge doesn't build up aim
    // that would have to be undone first.
    targetx = std::clamp(targetx, -reach(), reach());
    const float x = rb->position().x;
    // The claw eases in: with a gap of 1 it moves 0.125, then about 0.109. This goes on in every
    // state, so a claw dropped early still drifts to its aim.
    rb->movePosition({x + (targetx - x) * kFollowShare, y});
}

float ClawControl::reach() const {
    const Camera& camera = Camera::main();
    // Keeps the open fingers in view. With a centred camera of half width 6.5 the reach is 5.3;
    // from 8.7 upwards kReach is the limit.
    return std::min(kReach, camera.halfSize().x - std::abs(camera.object().position().x) - kHalfWidth);
}

void ClawControl::turnFingers(float t) {
    const float step = clawCloseSpeed * t;
    lrot = toward(lrot, open ? -kOpenDegrees : 0, step);
    rrot = toward(rrot, open ? kOpenDegrees : 0, step);
    leftFinger->rotated(lrot);
    rightFinger->rotated(rrot);
}

void ClawControl::steer(float t) {
    const bool right = Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.25f, 0.5f) ||
                       GamepadControl::Right() || GamepadControl::R();
    const bool left = Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.25f) || GamepadControl::Left() ||
                      GamepadControl::L();
    // Scaled by the step's length, so the aim moves 6 units a second at any step rate. Left and
    // right together cancel out.
    const float step = kAimPerFrame * Time::kFrameRate * t;
    if (right) targetx += step;
    if (left) targetx -= step;
    // The arrow keys also drive the stick's axis: counted once, they steer as fast as a touch does.
    if (!Input::keyHeld(Key::right) && !Input::keyHeld(Key::left)) targetx += GamepadControl::Horizontal() * step;
}

// The states are tested in order, so that a change also runs the new state's part in the same step.
float ClawControl::moveUpOrDown(float t, float y) {
    if (state == "ready") {
        steer(t);
        // The down key is tested as held, so keeping it down starts another drop as soon as the
        // claw is ready again.
        if (Input::keyHeld(Key::down) || TouchControl::TouchDownInRegion(0.5f, 1) ||
            GamepadDetector::GamepadButtonPushed()) {
            state = "dropping";
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::clawMachineDescent, 1, pitch());
        }
    }
    const float step = dropSpeed * Time::kFrameRate * t;
    if (state == "dropping") {
        if (y > kBottom) {
            y -= step;
        } else {
            // The lift starts in this same step, but turnFingers() has already run, so the fingers
            // begin to shut in the next one.
            open = false;
            state = "lifting";
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::clawMachineAscent, 1, pitch());
        }
    }
    if (state == "lifting") {
        if (y < kTop) {
            y += kLiftFactor * step;
        } else {
            // Opening at the top lets go of whatever is still held. Items are scored from 2.25,
            // well below kTop, so a carried apple has normally been paid by then.
            open = true;
            state = "ready";
        }
    }
    return y;
}

void SwampSpecial::awake() {
    const float p = MiniGame::GetMiniGameProgress();
    dropInterval = dropIntervalStart - 0.5f * p;
    // Starts the clock at a full interval, so the first item comes at once.
    i = dropInterval;
    beltSpeed = beltSpeedStart + 2 * p;
}

void SwampSpecial::update() {
    const float dt = Time::deltaTime();
    i += dt;
    if (i > dropInterval + extraDropTime) dropItem();
    dropInterval = std::max(dropIntervalMin, dropInterval - dropIntervalDecrease * dt);
    beltSpeed = std::min(beltSpeedMax, beltSpeed + beltSpeedIncrease * dt);
    // Negative because items travel left, from kDropX towards kGoneLeftOf.
    belt->speed = -beltSpeed;
    claw->dropSpeed = beltSpeed * kDropSpeedPerBeltSpeed;
}

void SwampSpecial::dropItem() {
    // After two bombs in a row the next item always comes from objects.
    const bool dropBomb = Random::value() <= kBombChance && bombsInARow < kMostBombsInARow;
    const Template& item = dropBomb ? bomb : Random::pick(objects);
    bombsInARow = dropBomb ? bombsInARow + 1 : 0;
    Object& copy = instantiate(item);
    // Only x is replaced: the template has already set the height that suits the item's radius.
    copy.setPosition({kDropX, copy.position().y, copy.position().z});
    i = 0;
    extraDropTime = Random::value() * dropRandomness;
}

void SwampSpecialItem::update() {
    const Vec3 at = object().position();
    if (at.x < kGoneLeftOf) {
        object().destroy();
        return;
    }
    // A doomed item may still be updated, and without this test it could pay twice.
    if (at.x >= kScoredLeftOf || at.y <= kScoredAbove || object().isDoomed()) return;
    if (apple) {
        instantiate(popFX, at).rotated(Random::range(0, 360));
        Levels::IncreaseXP(Levels::Skills::special, kAppleXP);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::carrotGrab, 1, pitch());
    }
    if (goldenApple) {
        CoinGUI::inScene().AddCoins(1, at.xy(), 1);
        Levels::IncreaseXP(Levels::Skills::special, kGoldenAppleXP);
    }
    object().destroy();
}

void SwampSpecialItem::onCollisionEnter(const Collision& collision) {
    // The test for doom keeps a bomb that touches several parts of the claw from ending the run
    // more than once.
    if (!bomb || collision.object.tag != "Player" || object().isDoomed()) return;
    Log::info("bomb hit the claw");
    instantiate(bombFX, object().position() + Vec3{0, 0, -5});
    GameEnder::inScene().EndAfterDelay(kBombEndSeconds);
    object().destroy();
}

void Treadmill::update() {
    const float speed = object().get<SurfaceEffector>().speed;
    beltPicture->scroll.x += speed * coefficient * Time::deltaTime();
}

}  // namespace mire
