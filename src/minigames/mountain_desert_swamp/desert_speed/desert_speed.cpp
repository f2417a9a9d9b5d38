/*
 * Runs the dune ride from the first frame to its end. Each frame a routine moves the dusk forward
 * and turns the night's wheel by the gap to the board, while the board steers, climbs, spins and
 * pays out in the physics step. The run ends when the dusk catches up or the rider's head meets
 * the ground upside down; both ways go through EndGame(), which clears the static `isPlaying`. The
 * board, the rider and the chase all read that flag, so it decides who still acts. The camera
 * follows in lateUpdate().
 */
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kSunStartX = -300, kSecondsToFullSpeed = 30;
/// The night's wheel is level while the dusk is this far behind, and turned by this much as it arrives.
constexpr float kDegreesPerUnit = 0.5f, kArrivedDegrees = -150;
/// After the catch the night closes over the last light at this rate, up to this angle.
constexpr float kSettingDegreesPerSecond = 90, kNightDegrees = -180;
constexpr float kEndAfterSeconds = 2;

constexpr float kSoftGravityCap = 2.5f, kSpinRateCap = 3, kHardPerSoft = 4;
constexpr float kRotationSpeedPerRate = 10;
constexpr float kUnitsPerXP = 1.8f;

constexpr float kGroundRay = 1.3f, kHeadRay = 1.2f;
/// Below this speed a climb gets a kick, and below the next a steady push, each of this many units a second squared.
constexpr float kStallSpeed = 1, kClimbSpeed = 7, kClimbPush = 30;
/// Spin limits in degrees a second for each unit of `maxRotationSpeed`, and torque for each unit of `rotationSpeed`.
constexpr float kBackSpinLimit = 225, kNoseDownLimit = -45, kBackTorque = 9, kNoseDownTorque = -2;
constexpr float kFlipDegrees = 360, kFirstFlipAt = 270;
constexpr float kWheelRadius = 0.3f;

constexpr float kMinCameraSize = 10, kCameraFloorBelowBaseline = 4, kBoardFromLeftEdge = 8;

constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kCrashShakeSeconds = 0.3f;

bool isGround(const RaycastHit& hit) { return hit.object().tag == "Ground"; }

/// The nearest ground along the ray, past the board's own colliders.
RaycastHit groundAlong(Vec2 origin, Vec2 direction, float length) {
    // Returning the first match gives the nearest ground only as long as the hits come sorted by
    // distance.
    for (const RaycastHit& hit : Physics::raycastAll(origin, direction, length)) {
        if (isGround(hit)) return hit;
    }
    return {};
}

Vec2 upOf(const Object& object) { return Vec2::fromAngle(object.angle() + 90); }

bool diveInput() {
    return Input::keyHeld(Key::down) || TouchControl::TouchInRegion(0.5f, 1) || GamepadDetector::GamepadButtonIsDown();
}

/// The stick is read in any mode, so that a gamepad can flip the board as the card says.
bool spinInput() {
    constexpr float kStickLeft = -0.5f;
    return Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.5f) ||
           GamepadControl::Horizontal() < kStickLeft;
}

}  // namespace

void DS_Game::StartGame() {
    // The flag goes up before the routine starts, because chase() loops only while it is set.
    isPlaying = true;
    startRoutine(chase());
}

void DS_Game::EndGame() {
    isPlaying = false;
    Log::info("Game Over {} {}, {}", Time::time(), player->position().x, player->position().y);
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
}

Routine DS_Game::chase() {
    const double startTime = Time::time();
    sunX = kSunStartX;
    // A crash clears the flag from DS_PlayerBody::End(), and the chase then stops without the
    // closing night below.
    while (isPlaying) {
        // The share grows from 0 to 1 and stays there: after 15 seconds it is 0.5, and speeds of
        // 14 and 30 give 22.
        const float share = std::clamp(static_cast<float>(Time::time() - startTime) / kSecondsToFullSpeed, 0.f, 1.f);
        sunX += lerp(intialSunSpeed, finalSunSpeed, share) * Time::deltaTime();
        distance = player->position().x - sunX;
        // The wheel is level at a distance of 300 or more, at -100 degrees when 100 units remain,
        // and at -150 when the dusk arrives.
        const float turn = std::clamp(distance * kDegreesPerUnit + kArrivedDegrees, kNightDegrees, 0.f);
        sunDown->setLocalAngles({0, 0, turn});
        if (distance <= 0) {
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::dazed);
            player->get<DS_Player>().duck->showHurtEyes(true);
            EndGame();
            // EndGame() has already cleared `isPlaying`, so the last turn needs a loop of its own.
            // From about -150 degrees it takes a third of a second, and the max() stops it exactly
            // at the limit, which ends the loop.
            while (sunDown->localAngles().z > kNightDegrees) {
                const float next = sunDown->localAngles().z - kSettingDegreesPerSecond * Time::deltaTime();
                sunDown->setLocalAngles({0, 0, std::max(next, kNightDegrees)});
                co_await nextFrame();
            }
            co_return;
        }
        co_await nextFrame();
    }
}

Rigidbody& DS_Player::body() const { return object().get<Rigidbody>(); }

void DS_Player::start() {
    body().material = playingMat;
    // Replaces the default from the header: a progress of 0 starts the board at 1, a progress of 1
    // at 1.75.
    softGravScale = 1 + 0.75f * MiniGame::GetMiniGameProgress();
    oldSkiX = object().position().x;
}

void DS_Player::update() {
    const float dt = Time::deltaTime();
    // At 0.1 a second, gravity grows from 1 to its cap in 15 seconds and the spin rate from 1 to 3
    // in 20. The last step may pass a cap by one frame's growth.
    if (softGravScale < kSoftGravityCap) softGravScale += difficultyIncreasePerSecond * dt;
    if (maxRotationSpeed < kSpinRateCap) {
        maxRotationSpeed += difficultyIncreasePerSecond * dt;
        rotationSpeed = kRotationSpeedPerRate * maxRotationSpeed;
    }
    hardGravScale = kHardPerSoft * softGravScale;

    const float x = object().position().x;
    // `oldSkiX` holds the furthest point reached, so rolling back and covering the same ground
    // again pays nothing. 18 new units give 10 XP.
    if (x > oldSkiX) {
        Levels::IncreaseXP(Levels::Skills::speed, (x - oldSkiX) / kUnitsPerXP);
        oldSkiX = x;
    }
}

void DS_Player::fixedUpdate() {
    if (DS_Game::isPlaying) {
        play();
    } else {
        // Once the run is over, the heavy gravity and the material with grip bring the board to
        // rest, and input is no longer read.
        body().gravityScale = hardGravScale;
        body().material = gameOverMat;
        duck->showHurtEyes(true);
    }
    if (touchingGround && !sandParticles->isPlaying()) sandParticles->play();
    if (!touchingGround && sandParticles->isPlaying()) sandParticles->stop();
}

void DS_Player::play() {
    // `onUpSlope` still holds the previous step's result here, as it is refreshed below. A climb
    // therefore blocks the dive from the next step on.
    diving = !onUpSlope && diveInput();
    body().gravityScale = diving ? hardGravScale : softGravScale;
    duck->showHurtEyes(diving);

    const Vec2 normal = GetSlopeNormal();
    // A zero normal means no ground was found. On ground that rises to the right, the way the
    // board rides, the normal leans left.
    onUpSlope = normal != Vec2{} && normal.x < 0;
    if (onUpSlope) PushUpSlope(normal);

    // GetSlopeNormal() above has just set `touchingGround`, so it must run before this test. Flips
    // are paid only here, on the ground, and torque is given only in the air.
    if (touchingGround) {
        payFlips();
        if (!wasOnGround_) landed();
    } else {
        spin();
    }
    // Stored last, so that landed() runs once per touchdown. It starts out true, so a board that
    // begins on the ground raises no dust.
    wasOnGround_ = touchingGround;
}

Vec2 DS_Player::GetSlopeNormal() {
    // The ray leaves through the board's underside, so an upside-down board counts as airborne
    // even when it lies on the sand.
    const RaycastHit hit = groundAlong(body().position(), -upOf(object()), kGroundRay);
    touchingGround = static_cast<bool>(hit);
    return hit ? hit.normal : Vec2{};
}

void DS_Player::PushUpSlope(Vec2 normal) {
    // The normal turned a quarter clockwise points along the slope: (-0.6, 0.8) becomes (0.8,
    // 0.6), forward and up. Scaling by mass below makes the push act alike on a board of any mass.
    const Vec2 uphill{normal.y, -normal.x};
    const Vec2 push = uphill * body().mass * kClimbPush;
    if (body().velocity.length() <= kStallSpeed) body().addImpulse(push);
    if (body().velocity.length() < kClimbSpeed) body().addForce(push);
}

void DS_Player::payFlips() {
    // The first coin falls due at 270 degrees and the next at 630, since (630 + 90) / 360 is 2.
    // The loop pays several flips from one jump, and `coinsAwarded` never drops, so turning back
    // and forth pays no flip twice. This needs a rotation that keeps counting past 360.
    while (std::floor((body().rotation() + kFlipDegrees - kFirstFlipAt) / kFlipDegrees) > coinsAwarded) {
        CoinGUI::inScene().AddCoins(1, body().position(), 1);
        ++coinsAwarded;
    }
}

void DS_Player::spin() {
    Rigidbody& board = body();
    if (spinInput()) {
        // Positive spin is backwards for a board heading right. At a `maxRotationSpeed` of 1 the
        // torque of 90 stops at 225 degrees a second; without input a torque of -20 tips the nose
        // down until -45. The limits only withhold torque and never slow a faster spin.
        if (board.angularVelocity < maxRotationSpeed * kBackSpinLimit) board.addTorque(rotationSpeed * kBackTorque);
    } else if (board.angularVelocity > maxRotationSpeed * kNoseDownLimit) {
        board.addTorque(rotationSpeed * kNoseDownTorque);
    }
}

void DS_Player::landed() {
    constexpr float kHardLanding = 6;
    const float speed = body().velocity.length();
    // The puff's size follows the speed: 20 gives 0.8, while anything under 12.5 stays at 0.5 and
    // anything over 30 at 1.2.
    instantiate(Effects::dustPuff(Color::hex(0xf1cf8e)), object().position() - Vec3{0, 0.6f, 0})
        .scaled(std::clamp(speed / 25, 0.5f, 1.2f));
    if (speed > kHardLanding) SFX::PlayRandomSoundEffect(SFX::SoundEffect::earthHit, 0.4f, 1.2f);
}

void DS_Player::lateUpdate() {
    rider->play(diving ? "dive" : "ride");
    // The wheels turn as far as the board has gone along its own deck.
    const float rolled = dot(body().velocity, Vec2::fromAngle(object().angle())) * Time::deltaTime();
    // Rolling forward turns a wheel clockwise, hence the minus: 0.3 units, one radius, make about
    // -57 degrees.
    const float turn = -rolled / kWheelRadius * kRadToDeg;
    for (const Ref<Object>& wheel : {wheelArt0, wheelArt1}) {
        if (wheel) wheel->rotated(wheel->localAngles().z + turn);
    }
}

void DS_PlayerBody::fixedUpdate() {
    if (!DS_Game::isPlaying) return;
    for (const RaycastHit& hit : Physics::raycastAll(object().position().xy(), upOf(object()), kHeadRay)) {
        // Several ground hits may call End() more than once; after a crash the later calls return
        // at once, because the flag is down.
        if (isGround(hit)) End();
    }
}

void DS_PlayerBody::End() {
    if (!DS_Game::isPlaying) return;
    // The two fmod() calls bring any angle into 0 to 360, even after many flips: -200 becomes 160
    // and 460 becomes 100. Only a board tipped beyond 90 degrees either way crashes. `ski` must
    // still have its parent here.
    const float tilt = std::fmod(std::fmod(ski->parent()->angle(), 360.f) + 360, 360.f);
    if (tilt <= 90 || tilt >= 270) return;

    duck->showHurtEyes(true);
    // The root and its velocity are fetched before the deck is detached, since `ski->parent()`
    // leads to them only until then.
    Object& board = *ski->parent();
    const Vec2 velocity = board.get<Rigidbody>().velocity;
    const DS_Player& rules = board.get<DS_Player>();
    for (const Ref<Collider>& wheel : {rules.wheel0, rules.wheel1}) wheel->setEnabled(false);
    ski->setParent({});
    // The deck gets a body of its own that carries on at the board's velocity, while the rider
    // stays with the old root.
    ski->with<Rigidbody>(BodyOptions{.velocity = velocity, .angularVelocity = 200});
    ski->get<Collider>().setEnabled(true);

    instantiate(Effects::feathers(duck->bodyColour()), duck->head->position());
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Camera::main().shake(kShake, kCrashShakeSeconds);
    game->EndGame();
}

void DS_CamFollow::lateUpdate() {
    Camera& camera = object().get<Camera>();
    const Vec2 board = duckRB->position();
    const Vec2 floor{board.x, DS_TerrainGenerator::BaselineY(board.x) - kCameraFloorBelowBaseline};
    // With the floor 4 below the baseline, a board 6 above it gives the least size of 10, and one
    // 16 above it gives 20.
    camera.orthographicSize = std::max(kMinCameraSize, board.y - floor.y);
    Vec2 place = (2 * board + floor) / 3;
    // Half the view's width is added and 8 taken off, so the board stays 8 units from the left
    // edge at any zoom.
    place.x += camera.orthographicSize * Screen::aspect() - kBoardFromLeftEdge;
    place.y = std::max(place.y, floor.y);
    object().setPosition({place, object().position().z});
}

}  // namespace mire
