/*
 * Drives the duck through the swamp run and moves the camera after it. start fetches the
 * components that the other methods use. While the duck lives, update pays XP for new ground,
 * pushes the body, finds out whether it stands, and from that poses the picture and starts jumps.
 * Triggers report coins and deadly things; Die marks the duck dead, which stops update, and
 * switches the camera's follower off.
 */
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/blink.h"
#include "look/duck.h"
#include "minigames/mountain_desert_swamp/swamp_health/ground_system.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kXPPerUnit = 2;
constexpr float kRayLength = 1, kRaySpread = 0.25f;
constexpr float kAirTiltDegrees = 10, kTiltPerSpeed = 0.5f;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f, kEndAfterSeconds = 1;
constexpr float kCoinEffectScale = 0.5f;

}  // namespace

void SwampHealthDuckControl::start() {
    body_ = object().get<Rigidbody>();
    look_ = duck->get<AnimationAvatarNoXML>();
    animation_ = duck->get<KV_API::AnimationControl>();
}

void SwampHealthDuckControl::update() {
    if (dead) return;
    payNewGround();
    run();
    const bool onGround = grounded();
    // In the air, rising at 10 gives 10 - 0.5 * 10 = 5 degrees, and falling at 10 gives 15.
    duck->rotated(onGround ? 0 : kAirTiltDegrees - kTiltPerSpeed * body_->velocity.y);
    face(onGround);
    if (body_->velocity.y < 0) body_->addForce({0, -kFallForce});
    // Leaves 0.6 of the sideways speed, so 10 becomes 6, then 3.6. This limits the run and stops
    // the duck soon after the key is let go.
    body_->velocity.x *= kDragPerFrame;
}

void SwampHealthDuckControl::payNewGround() {
    const float x = object().position().x;
    // The furthest point starts where the duck stands as play begins, not at the far-off default.
    if (std::exchange(payFromHere_, false)) oldXPos = std::max(oldXPos, x);
    // The first call ends here, as oldXPos is then at least x. Later, going from 10 to 12.5 pays 2
    // * 2.5 = 5 XP, and running back pays nothing.
    if (x <= oldXPos || scene().name().find("Health") == std::string::npos) return;
    Levels::IncreaseXP(Levels::Skills::health, kXPPerUnit * (x - oldXPos));
    oldXPos = x;
}

void SwampHealthDuckControl::run() {
    if (GamepadDetector::gamepadMode) {
        const float pull = scene().name() == "SwampHealth" ? kOwnSceneStickForce : kOtherSceneStickForce;
        body_->addForce({GamepadControl::Horizontal() * pull, 0});
    } else if (LeftButtonPressed()) {
        body_->addForce({-kRunForce, 0});
    } else if (RightButtonPressed()) {
        body_->addForce({kRunForce, 0});
    }
}

void SwampHealthDuckControl::face(bool onGround) {
    const bool right = RightButtonPressed(), left = LeftButtonPressed();
    if (right)
        duck->scaled(duckScale, duckScale);
    else if (left)
        duck->scaled(-duckScale, duckScale);

    if (!right && !left) {
        animation_->gotoAndPlay("stand_side", 1, /*onlyIfNotPlayingAlready=*/true);
    } else if (onGround) {
        animation_->gotoAndPlay("walk_side", 2, /*onlyIfNotPlayingAlready=*/true);
    } else {
        animation_->gotoAndPlay("stand_side", 1, /*onlyIfNotPlayingAlready=*/true);
    }
    if (onGround && JumpButtonPressed()) {
        // Clearing the vertical speed first gives a jump the same lift whether the duck was
        // sinking or rising.
        body_->velocity = {body_->velocity.x * kJumpKeepsOfSpeed, 0};
        body_->addImpulse({0, kJumpImpulse});
    }
}

bool SwampHealthDuckControl::grounded() const {
    const Vec2 at = object().position().xy();
    const LayerMask ground = LayerMask{1u << groundLayer};
    // Two rays, one to either side, keep the duck standing while one side hangs over a bank's end.
    // They start at the body's middle, so with a radius of 0.45, ground up to 0.55 below its foot
    // still counts.
    for (const float side : {kRaySpread, -kRaySpread}) {
        if (Physics::raycast(at + Vec2{side, 0}, {0, -1}, kRayLength, ground)) return true;
    }
    return false;
}

bool SwampHealthDuckControl::LeftButtonPressed() const {
    if (Time::paused()) return false;
    // With jumping on, the left quarter of the screen runs left, the next quarter runs right, and
    // the right half jumps.
    return TouchControl::TouchInRegion(0, canJump ? 0.25f : 0.5f) || Input::keyHeld(Key::left) ||
           GamepadControl::Left();
}

bool SwampHealthDuckControl::RightButtonPressed() const {
    if (Time::paused()) return false;
    return (canJump ? TouchControl::TouchInRegion(0.25f, 0.5f) : TouchControl::TouchInRegion(0.5f, 1)) ||
           Input::keyHeld(Key::right) || GamepadControl::Right();
}

bool SwampHealthDuckControl::JumpButtonPressed() const {
    if (Time::paused() || !canJump) return false;
    return Input::keyDown(Key::up) || TouchControl::TouchDownInRegion(0.5f, 1) ||
           GamepadDetector::GamepadButtonPushed();
}

void SwampHealthDuckControl::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.tag == "Coin") {
        collectCoin(thing, kCoinEffectScale);
    } else if (thing.tag == "Drop") {
        if (const Ref<droppoint> point = thing.find<droppoint>()) point->Drop();
        // The splash must come before this, as the drop point goes with its object.
        thing.destroy();
        Die();
    } else if (thing.tag == "Dead") {
        instantiate(splash, object().position());
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterSplash);
        Die();
    }
}

void SwampHealthDuckControl::Die() {
    Camera::main().shake(kShake, kShakeSeconds);
    body_->freezeRotation = false;
    object().get<Collider>().material = basic;
    look_->showHurtEyes(true);
    if (blink) blink->setEnabled(false);
    // Triggers still report after death, so Die can run again; the hit sound and the end timer
    // belong to the first time alone.
    if (!dead) {
        Log::info("dead");
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
    }
    dead = true;
    animation_->gotoAndPlay("stand_side", 1, /*onlyIfNotPlayingAlready=*/true);
    Camera::main().object().get<SwampHealthCamera>().setEnabled(false);
}

void SwampHealthCamera::fixedUpdate() {
    Object& camera = object();
    Vec3 target = duck->position() + Vec3{kAheadX, kAboveY, -10};
    target.y = clamp(target.y, kLowestY, kHighestY);
    target.x = std::max(target.x, camera.position().x);
    // Replaces the -10 above, so the camera keeps the depth it already has.
    target.z = camera.position().z;
    // Goes a quarter of the way per fixed step: when 4 units behind, it moves 1, then 0.75.
    camera.setPosition(camera.position() + (target - camera.position()) / 4);
}

}  // namespace mire
