/*
 * Runs the ball game from a component on the camera's object. Each frame reads the controls, works
 * out the player's own speed, ramps up the belt and the drops, and then moves the ball and sets
 * the duck on top of it. Drops go through a WarnIcon, which launches and names them; the ball's
 * playerCheck recognises them by those names and reports back to the game it finds on the camera.
 * A run ends through a bomb, which sets `dead`, or through the ball straying too far, which
 * removes the game component altogether.
 */
#include "minigames/farm_forest/farm_health/farm_health.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/surface_effector.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/blink.h"
#include "look/duck.h"
#include "minigames/common/warn_icon.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kFirstDropSeconds = 2, kEasiestDropPause = 4, kDropPauseFall = 2;
constexpr float kDropGravityScale = 3;
/// The icons' x, before the tenth further out at which their drops start.
constexpr float kDropLeft = -3, kDropRight = 4.5f;
constexpr float kJumpForce = 1000;
constexpr float kWalkSpeed = 2, kRollerSpeedPerBeltSpeed = 1.5f;
/// From the camera, in three dimensions.
constexpr float kLostDistance = 20;
constexpr float kCoinEffectScale = 0.75f;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f, kEndAfterSeconds = 1;
constexpr float kBeltPoseSeconds = 15, kHealthForBeltPoses = 100;

bool farFromCamera(const Object& object) {
    return (object.position() - Camera::main().object().position()).length() > kLostDistance;
}

}  // namespace

void FarmHealth::start() {
    left = right = false;
    cratecountdown = kFirstDropSeconds;
    // Added to the templates before any icon receives one, so each drop launched later cleans
    // itself up.
    for (Template& drop : dropobject) drop.with<removeSelf>();
    playerball->object().with<playerCheck>();
    // The flag is static and outlives a run, so a run that ended in mid-jump would otherwise leave
    // the next one unable to jump.
    ground = true;
    // A progress of 0 gives a pause of 4 seconds, and a progress of 1 gives 2.
    createObjTime[0] = kEasiestDropPause - kDropPauseFall * MiniGame::GetMiniGameProgress();
}

void FarmHealth::update() {
    // The body may still move after the knock-out, so the duck keeps following it while controls,
    // ramp and drops stand still.
    if (dead) {
        putDuckOnBall();
        ac->ChangeSpeed(0);
        return;
    }
    ac->gotoAndPlay(left || right ? Animations::walkSide : Animations::standSide, kWalkSpeed);
    readControls();
    const float own = ownSpeed();
    rampUp();
    dropNext();
    speed = own + hardspeed[0];
    moveBall();
    putDuckOnBall();
}

void FarmHealth::readControls() {
    left = Input::keyHeld(Key::left) || GamepadControl::Left();
    right = Input::keyHeld(Key::right) || GamepadControl::Right() || TouchControl::TouchInRegion(0.5f, 1);
    if (Input::keyDown(Key::up) || Input::keyDown(Key::space) || TouchControl::TouchDownInRegion(0, 0.5f) ||
        GamepadDetector::GamepadButtonPushed()) {
        jump();
    }
}

// Returns the speed to which update() adds the belt's. With the belt at -0.8 and a run speed of
// 3.2, right gives 3.2 + 0.8 = 4, and so 3.2 over the ground. With no input it is 0, and the ball
// drifts with the belt. If both directions are held, right wins.
float FarmHealth::ownSpeed() {
    float own = 0;
    if (left) own = hardspeed[0] - runspeed;
    if (right) own = runspeed - hardspeed[0];
    if (GamepadControl::HorizontalTilted()) {
        const float h = GamepadControl::Horizontal();
        left = h < 0;
        right = h > 0;
        // The belt's share cancels out in update(), so the ball's speed over the ground follows
        // the tilt alone: half a tilt to the right gives 1.6.
        own = runspeed * h - hardspeed[0];
    }
    return own;
}

void FarmHealth::rampUp() {
    for (int step = 0; step < 2; ++step) {
        // Speeds to the left are negative, so max() stops the belt at its fastest. With the
        // scene's values the two steps take it from -0.8 to -2.2 in 1.4 / 0.008 = 175 seconds.
        hardspeed[0] = std::max(hardspeed[2], hardspeed[0] + hardspeed[1] * Time::deltaTime());
    }
    // The pause shrinks by 0.02 a second down to 0.9, so from 4 seconds it takes 155 seconds to
    // get there.
    createObjTime[0] = std::max(createObjTime[2], createObjTime[0] + createObjTime[1] * Time::deltaTime());
}

void FarmHealth::dropNext() {
    cratecountdown -= Time::deltaTime();
    if (cratecountdown >= 0) return;
    cratecountdown = createObjTime[0];
    // One index picks both the icon and the drop, so the sign matches what falls.
    const int kind = Random::integer(0, 1);
    auto& icon = instantiate(warn.at(kind), {Random::range(kDropLeft, kDropRight), warnHeight, 0}).get<WarnIcon>();
    icon.GravityScale = kDropGravityScale;
    icon.create = dropobject.at(kind);
    // Makes the icon launch from a height of 7 instead of a tenth above its own; x still moves
    // out, so an icon at 4.5 drops at 4.95.
    icon.farmHealth = true;
    icon.started = true;
}

void FarmHealth::moveBall() {
    // Only x is set; y stays with gravity and the jump.
    playerball->velocity = {speed, playerball->velocity.y};
    for (const Ref<Animator>& roller : roll_animation)
        roller->speed = std::abs(hardspeed[0] * kRollerSpeedPerBeltSpeed);
    belt->speed = hardspeed[0];
    beltPicture->scroll.x += hardspeed[0] * Time::deltaTime();
    // The ball rolls by the difference between its own speed and that of the belt under it.
    const float spin = (hardspeed[0] - speed) / ballRadius * kRadToDeg * Time::deltaTime();
    // With the belt at -0.8, the ball at 3.2 and a radius of 0.9, the turn is -4 / 0.9 radians, or
    // about -255 degrees, a second.
    ballArt->rotated(ballArt->localAngles().z + spin);
    const Facing facing = left ? Facing::left : Facing::right;
    // With neither direction or both, the duck keeps the way it faced.
    if (left != right) avatar->Face(facing);
}

void FarmHealth::putDuckOnBall() {
    // The ball can be gone, since playerCheck destroys it once it is lost.
    if (playerball) duckmaster->setLocalPosition(playerball->object().localPosition() + duckOffset);
}

// A press under the card, the pause window or the end box would otherwise wait in the body until play goes on.
void FarmHealth::jump() {
    if (!ground || Time::paused() || dead) return;
    playerball->addForce({0, kJumpForce});
    // Stays false until the ball touches the floor again, which rules out a second jump in the
    // air.
    ground = false;
}

void FarmHealth::pdown(std::string_view key) {
    if (key == "L") left = true;
    if (key == "R") right = true;
    if (key == "J") jump();
}

void FarmHealth::pup(std::string_view key) {
    if (key == "L") left = false;
    if (key == "R") right = false;
}

void FarmHealth::knockOut(Object& bomb) {
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
    Camera::main().shake(kShake, kShakeSeconds);
    hurt->Play();
    avatar->showHurtEyes(true);
    // The blast needs the bomb's position, so it comes before the bomb is destroyed.
    instantiate(bombfx, bomb.position());
    bomb.destroy();
    dead = true;
    if (const Ref<Blink> blink = duckmaster->findInChildren<Blink>()) blink->setEnabled(false);
    Log::info("end");
}

void FarmHealth::playerCheck::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    Log::info("{}", other.name);
    if (other.name == kLaunchedHazard) {
        // The check on `dead` keeps a second bomb from ending the same run again.
        if (const Ref<FarmHealth> game = Camera::main().object().find<FarmHealth>(); game && !game->dead) {
            game->knockOut(other);
        }
    } else if (other.name == "floor") {
        ground = true;
    }
}

void FarmHealth::playerCheck::onTriggerEnter(Collider& other) {
    Object& coin = other.object();
    // Coins have trigger colliders, so they arrive here and not in onCollisionEnter.
    if (coin.name != kLaunchedCoin) return;
    collectCoin(coin, kCoinEffectScale);
}

void FarmHealth::playerCheck::update() {
    if (!farFromCamera(object())) return;
    Time::timeScale = 0;
    // The game's update uses the ball without a check, so the component has to go before the ball
    // does.
    if (const Ref<FarmHealth> game = Camera::main().object().find<FarmHealth>()) game->remove();
    object().destroy();
    Log::info("end");
    GameEnder::inScene().End();
}

void FarmHealth::removeSelf::update() {
    if (farFromCamera(object())) object().destroy();
}

void FarmHealthTreadmill::update() {
    // The clock only runs above 100 health XP; below that it keeps its value and the belt holds
    // its pose.
    if (Levels::healthXP > kHealthForBeltPoses) time += Time::deltaTime();
    if (time <= kBeltPoseSeconds) return;
    Animate& pose = object().get<Animate>();
    // The same tween serves both ways: played to lift the belt, rewound to lower it.
    up ? pose.Rewind() : pose.Play();
    up = !up;
    time = 0;
}

}  // namespace mire
