/*
 * Runs a bike ride in fixed steps: each step pays for flips and new distance, raises the bike's
 * limits, reads input and tilts the frame. Only in the "mthealth" mode does it go on to spin the
 * back wheel, move its own object after the rider and look for the finish. Coins arrive by a
 * "Trigger" message or through `playerHit` on the rider, whose solid contact with anything but a
 * coin throws the rider off. `BikeDirt` and `WheelBlur` draw dust and blur from the wheel's
 * motion, and `MountainCourse` works out height and slope from a list of surface points.
 */
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

/// Per second of play: of driving, of tilting and of the wheel's top spin.
constexpr float kTurnRamp = 100, kTiltRamp = 10, kSpeedRamp = 10;
// Ties the wheels' gravity to the top spin: 0.5 at a `maxSpeed` of 1000 and 0.75 at 1500, so they
// grow heavier as the ride speeds up.
constexpr float kGravityPerSpeed = 1.f / 2000;
/// A back wheel this far behind the camera, with nothing driving it, is held still.
constexpr float kLeftBehind = 8;
constexpr float kCameraLead = 5, kCameraSmoothSeconds = 0.25f;
constexpr float kXPCallsPerUnit = 2;
constexpr float kRestLean = -16, kLeanPerTilt = 10;
/// The device's sideways lean, a part of g, that tilts at full rate.
constexpr float kDeviceTiltFactor = 15;

constexpr float kCrashEndSeconds = 0.5f, kFinishEndSeconds = 1.5f;
constexpr Vec3 kCrashShake{0.1f, 0.1f, 0};
constexpr float kCrashShakeSeconds = 0.1f;

bool named(const Collider& collider, std::string_view name) { return collider.object().name == name; }

}  // namespace

MountainHealth::MountainHealth() {
    receive("Trigger", [this](const Message& message) {
        // A message with no component, or one that is not a collider, gives null here and is
        // ignored.
        if (auto* collider = dynamic_cast<Collider*>(message.component.get())) Trigger(*collider);
    });
}

void MountainHealth::Trigger(Collider& other) {
    if (named(other, "coin") && !other.object().isDoomed()) collectCoin(other.object(), 0.5f);
}

void MountainHealth::start() {
    const float p = MiniGame::GetMiniGameProgress();
    maxSpeed = 1000 + 500 * p;
    tiltAcceleration = 1000 + 500 * p;
    turnAcceleration = 10000 + 5000 * p;
    player = scene().findNamed("player");
    player->with<playerHit>();
    // Seeded with the bike's real angle, so that the first step does not count it as a turn.
    oldRotation = bikeBody->object().angle();
}

void MountainHealth::fixedUpdate() {
    const float dt = Time::deltaTime();
    countFlips();
    payDistance();
    turnAcceleration += kTurnRamp * dt;
    tiltAcceleration += kTiltRamp * dt;
    maxSpeed += kSpeedRamp * dt;
    if (inside) inside->rotated(GamepadControl::Horizontal() * kLeanPerTilt + kRestLean);
    readInput();
    tilt(dt);
    if (gamemode != "mthealth") return;
    drive(dt);
    follow(dt);
    if (!finished && bikeBody->position().x > finishX) finish();
}

void MountainHealth::countFlips() {
    const float z = bikeBody->object().angle();
    // The angle wraps at a full turn: from 359 to 2 it differs by 357, which is no real spin, so
    // that step adds nothing.
    if (std::abs(oldRotation - z) < 180) totalRotation += z - oldRotation;
    // The follower moves in half turns, and a step adds less than 180, so one move a step is
    // enough. While the angle rises, a half turn pays only if it ends upside down: from 0, passing
    // 180 pays and passing 360 does not. While it falls, each half turn pays.
    if (totalRotation > totalRotationFollower + 180) {
        totalRotationFollower += 180;
        if (z > 90 && z < 270) CoinGUI::inScene().AddCoins(1, bikeBody->position(), 1);
    } else if (totalRotation < totalRotationFollower - 180) {
        totalRotationFollower -= 180;
        CoinGUI::inScene().AddCoins(1, bikeBody->position(), 1);
    }
    oldRotation = z;
}

void MountainHealth::payDistance() {
    const float x = bikeBody->position().x;
    // `oldBikeX` is the farthest point yet, so ground covered twice pays once: after 12, back to 9
    // and on to 13, only 1 unit is paid.
    if (x <= oldBikeX) return;
    const float dx = x - oldBikeX;
    for (int call = 0; call < kXPCallsPerUnit; ++call) Levels::IncreaseXP(Levels::Skills::health, dx);
    oldBikeX = x;
}

void MountainHealth::readInput() {
    lpress = Input::keyHeld(Key::down) || GamepadDetector::OddButtonIsDown() || TouchControl::TouchInRegion(0, 0.5f);
    rpress = Input::keyHeld(Key::up) || GamepadDetector::EvenButtonIsDown() || TouchControl::TouchInRegion(0.5f, 1);
}

void MountainHealth::tilt(float dt) {
    Rigidbody& frame = *bikeBody;
    // One source at most acts here: the stick goes before the keys, and left before right. The
    // device's lean is added on top of it.
    if (GamepadControl::HorizontalTilted()) {
        frame.angularVelocity -= tiltAcceleration * GamepadControl::Horizontal() * dt;
    } else if (Input::keyHeld(Key::left) || GamepadControl::Left()) {
        frame.angularVelocity += tiltAcceleration * dt;
    } else if (Input::keyHeld(Key::right) || GamepadControl::Right()) {
        frame.angularVelocity -= tiltAcceleration * dt;
    }
    // The full rate is reached at a lean of 1/15 of g. At a `tiltAcceleration` of 1000, a lean of
    // -0.02 gives 300.
    const float lean = std::clamp(-kDeviceTiltFactor * Input::acceleration().x * tiltAcceleration, -tiltAcceleration,
                                  tiltAcceleration);
    frame.angularVelocity += lean * dt;
}

void MountainHealth::drive(float dt) {
    const Ref<Object> back = scene().findNamed("backwheel"), front = scene().findNamed("frontwheel");
    if (!back || !front) return;
    // Set on each step because `maxSpeed` keeps growing, and before the `finished` test, so it
    // goes on while the bike coasts.
    for (const Ref<Object>& wheel : {back, front}) wheel->get<Rigidbody>().gravityScale = maxSpeed * kGravityPerSpeed;

    Rigidbody& wheel = back->get<Rigidbody>();
    if (finished) return;
    if (lpress) wheel.angularVelocity += turnAcceleration * dt;
    if (rpress) {
        wheel.angularVelocity -= turnAcceleration * dt;
    } else if (wheel.position().x < object().position().x - kLeftBehind) {
        // This also cancels the spin that `lpress` has just added, so the bike cannot be reversed
        // farther out of view.
        wheel.velocity = {};
        wheel.angularVelocity = 0;
    }
    wheel.angularVelocity = std::clamp(wheel.angularVelocity, -maxSpeed, maxSpeed);
}

void MountainHealth::follow(float dt) {
    const Vec3 here = object().position();
    const Vec3 rider = player->position();
    Vec3 target{here.x, std::max(0.f, rider.y), here.z};
    const Rigidbody& back = scene().findNamed("backwheel")->get<Rigidbody>();
    // The target is never to the left of the camera: it stays at the camera's own x unless the
    // back wheel rolls right and the camera is no more than `kCameraLead` ahead of the rider.
    if (back.velocity.x > 0 && here.x <= rider.x + kCameraLead) target.x = rider.x + kCameraLead;
    object().setPosition(smoothDamp(here, target, velocity, kCameraSmoothSeconds, dt));
}

// Past the finish the bike coasts to a stop while the box comes up.
void MountainHealth::finish() {
    // Keeps `fixedUpdate` from finishing again on the next step, and makes `drive` ignore the
    // player.
    finished = true;
    Log::info("finish");
    instantiate(Effects::confetti(), bikeBody->object().position() + Vec3{1, 0, -1});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::applause);
    GameEnder::inScene().EndAfterDelay(kFinishEndSeconds);
}

void MountainHealth::playerHit::onCollisionEnter(const Collision& collision) {
    if (collision.object.name == "coin") {
        Log::info("coin+");
        collision.object.destroy();
        return;
    }
    if (!dead) crash();
}

void MountainHealth::playerHit::onTriggerEnter(Collider& other) {
    if (named(other, "coin") && !other.object().isDoomed()) collectCoin(other.object(), 0.5f);
}

// The rider is thrown off: it leaves the bike, which runs on, and tumbles with the speed that it had.
void MountainHealth::playerHit::crash() {
    // Set first, because the thrown rider goes on hitting the ground and each contact would
    // otherwise crash it again.
    dead = true;
    Log::info("dead");
    auto& game = *scene().find<MountainHealth>();
    const Vec2 speed = game.bikeBody->velocity;
    // Taken out of the bike's hierarchy before it gets a body of its own, so that the bike no
    // longer carries it.
    object().setParent(game.object().parent());
    // Keeps 60% of the bike's speed and adds a toss upwards: a bike at (10, 0) throws the rider at
    // (6, 3).
    object().with<Rigidbody>(BodyOptions{.mass = 0.5f, .velocity = speed * 0.6f + Vec2{0, 3}, .angularVelocity = 200});
    GameEnder::inScene().EndAfterDelay(kCrashEndSeconds);
    for (const Ref<Object>& part : {game.eyeTop, game.eyeBottom, game.wing}) {
        if (part) part->setActive(false);
    }
    if (game.hurtEye) game.hurtEye->setActive(true);
    if (const Ref<AnimationAvatarNoXML> duck = object().findInChildren<AnimationAvatarNoXML>()) {
        instantiate(Effects::feathers(duck->bodyColour()), object().position());
    }
    instantiate(Effects::hitSpark(), object().position() + Vec3{0, 0, -0.5f}).scaled(0.6f);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Camera::main().shake(kCrashShake, kCrashShakeSeconds);
}

void BikeDirt::update() { object().setPosition(backWheel->position() + Vec3{0, -0.5f, 0}); }

void WheelBlur::update() {
    const Rigidbody& wheel = object().get<Rigidbody>();
    sprite->material.angle = std::abs(wheel.angularVelocity * blurAmount);
    if (!backWheel || !dirt) return;
    const Vec2 at = wheel.position();
    const RaycastHit hit = Physics::linecast(at - Vec2{0, groundFrom}, at - Vec2{0, groundTo});
    // No ground under the wheel stops the dust; on "ground" it grows with sideways speed, 60 at 3
    // units a second. Anything else that is hit leaves the rate as it was.
    if (!hit) {
        dirt->options.rate = 0;
    } else if (hit.object().name == "ground") {
        dirt->options.rate = 20 * std::abs(wheel.velocity.x);
    }
}

// Needs `surface` sorted by x and not empty. Beyond either end the height is that of the end
// point. Between (0, 0) and (2, 1), x = 0.5 gives 0.25. `a.x` is always less than `b.x` here, so
// points that share an x cause no division by zero.
float MountainCourse::heightAt(float x) const {
    const auto after = std::ranges::lower_bound(surface, x, {}, &Vec2::x);
    if (after == surface.begin()) return surface.front().y;
    if (after == surface.end()) return surface.back().y;
    const Vec2 a = *(after - 1), b = *after;
    return lerp(a.y, b.y, inverseLerp(a.x, b.x, x));
}

// The angle of the line between the heights 0.4 to each side, which smooths over corners: a rise
// of 0.8 across that span gives 45 degrees.
float MountainCourse::slopeAt(float x) const {
    constexpr float kHalfSpan = 0.4f;
    return Vec2{2 * kHalfSpan, heightAt(x + kHalfSpan) - heightAt(x - kHalfSpan)}.angle();
}

}  // namespace mire
