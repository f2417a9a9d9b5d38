/*
 * Flips the duck on a press, moves it and the camera in each physics step, and ends the run.
 * fixedUpdate drives both bodies from one growing speed, so a duck held up by an obstacle drops
 * back in the view until it is lost. Contacts go to playerHit, which start puts on the player and
 * which tells objects apart by name, so the names given by the scene builder are part of the
 * logic. Hazards, the finish line and falling behind all end in finish.
 */
#include "minigames/farm_forest/forest_power/forest_power.h"

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/help.h"
#include "shell/input/gamepad_detector.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

/// How far ahead the duck looks for an obstacle that it would run up.
constexpr float kLookAhead = 1;
/// A surface that faces this much up, or down, is one that the duck must not run into.
constexpr float kSteepNormal = 0.3f;
/// The object that travels with the view, this far behind the camera.
constexpr Vec3 kGameOverOffset{0, 0, 5};
/// Only the fall-behind end waits for play.
constexpr float kLeastPlayingTimeScale = 0.5f;

constexpr Vec3 kBumpShake{0.06f, 0.06f, 0}, kEndShake{0.12f, 0.12f, 0};
constexpr float kBumpShakeSeconds = 0.1f, kEndShakeSeconds = 0.2f;
/// A contact whose normal is this level counts as running into the side of an obstacle.
constexpr float kSideOn = 0.7f;

}  // namespace

// player must be set by now, while the camera's body and "GameOver" may be absent, since later
// uses test them. Progress raises the starting speed: 0.5 gives 10 + 2 × 0.5 = 11.
void ForestPower::start() {
    body_ = player->get<Rigidbody>();
    camera_ = Camera::main().object().find<Rigidbody>();
    gameOver_ = scene().findNamed("GameOver");
    body_->velocity = {climbSpeed, 0};
    player->with<playerHit>();
    climbSpeed = kStartSpeed + kSpeedPerProgress * MiniGame::GetMiniGameProgress();
}

void ForestPower::update() {
    if (Input::mouseDown() || GamepadDetector::GamepadButtonPushed() || Input::keyDown(Key::space)) swap();
}

void ForestPower::swap() {
    // A press inside the pause is dropped, not queued.
    if (Time::unscaledTime() - timeLastSwapped <= kFlipPauseSeconds) return;
    body_->gravityScale = -body_->gravityScale;
    const Vec3 scale = mirror->localScale();
    mirror->setLocalScale({scale.x, -scale.y, scale.z});
    timeLastSwapped = Time::unscaledTime();
    // After Die the scale is zero and negating it changes nothing, so no whoosh plays, though the
    // picture still turns over.
    if (body_->gravityScale != 0) SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.6f);
}

// The run goes on after this: the duck floats and may tumble while fixedUpdate still pushes it
// along, until finish is reached.
void ForestPower::Die(Rigidbody& playerRB) {
    playerRB.freezeRotation = false;
    playerRB.gravityScale = 0;
    duck->showHurtEyes(true);
}

void ForestPower::fixedUpdate() {
    if (dead) return;
    Rigidbody& rb = *body_;
    const Vec2 at = rb.position();
    if (const RaycastHit hit = Physics::linecast(at, at + Vec2{kLookAhead, 0}, treeLayer)) {
        // With gravity pulling down, a normal y above 0.3 counts; pulling up, one below -0.3. An
        // upright side has y 0 and does not. The test for zero gravity keeps Die from running
        // again.
        const bool steep = rb.gravityScale > 0 ? hit.normal.y > kSteepNormal : hit.normal.y < -kSteepNormal;
        if (steep && rb.gravityScale != 0) Die(rb);
    }
    ani->speed = climbSpeed * animationSpeedFactor;
    climbSpeed = std::min(speedMax, climbSpeed + speedPerSec * Time::deltaTime());
    rb.velocity = {climbSpeed, rb.velocity.y};
    // At gravity 5 the camera is 0.5 slower than the duck, so 2 lost units take 4 seconds to win
    // back. At gravity 0 the speeds match and nothing is won back.
    if (camera_) camera_->velocity = {climbSpeed - std::abs(rb.gravityScale) / 10, 0};
    const Vec3 view = Camera::main().object().position();
    if (gameOver_) gameOver_->setPosition(view + kGameOverOffset);

    // Ahead of its place the duck gives up a quarter of its speed: at 10 it makes 7.5 against the
    // camera's 9.5 and slips back. Behind it, the full 10 gains again.
    if (at.x > view.x - kSettleBehind) rb.velocity += Vec2{-climbSpeed / 4, 0};
    if (at.x < view.x - kLostBehind && Time::timeScale > kLeastPlayingTimeScale) {
        dead = true;
        if (camera_) camera_->remove();
        finish("dead");
    }
}

void ForestPower::finish(std::string_view reason) {
    // Several hazards may be touched around the same moment; the first end counts and later calls
    // do nothing.
    if (GameEnder::inScene().hasEnded()) return;
    Log::info("{}", reason);
    Time::timeScale = 0;
    if (reason == "finish") {
        instantiate(Effects::confetti(), player->position() + Vec3{0, 0, -1});
        SFX::PlaySoundEffectWithID(SFX::SoundEffect::applause, 0);
    } else {
        duck->showHurtEyes(true);
        instantiate(Effects::feathers(duck->bodyColour()), player->position() + Vec3{0, 0, -1});
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        Camera::main().shake(kEndShake, kEndShakeSeconds);
    }
    GameEnder::inScene().End();
}

void ForestPower::playerHit::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.name == "coin") {
        Log::info("coin+");
        collectCoin(thing, 0.5f);
    } else if (thing.name == "dead" || thing.name == "finish") {
        if (thing.name == "dead") instantiate(Effects::hitSpark(), object().position() + Vec3{0.4f, 0, -1});
        scene().find<ForestPower>()->finish(thing.name);
    }
}

// Hitting a log does not end the run by itself; the loss comes from being held back while the
// camera moves on. A log's side gives a normal x of about 1 and passes the test, a landing on top
// about 0.
void ForestPower::playerHit::onCollisionEnter(const Collision& collision) {
    Object& thing = collision.object;
    if (thing.name == "coin") {
        Log::info("SHOULD NOT BE COLLIDING WITH COIN");
        thing.destroy();
    } else if (thing.name == "log" && std::abs(collision.normal.x) > kSideOn) {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::rockCollidingWithHelmet, 0.7f);
        instantiate(Effects::dustPuff(), {collision.point, -1});
        Camera::main().shake(kBumpShake, kBumpShakeSeconds);
    }
}

void ForestPowerMenuButton::update() {
    if (!Input::mouseDown()) return;
    const Vec2 pointer = GetWorldMousePosition(Camera::main()).xy();
    if ((pointer - object().position().xy()).length() >= kReach) return;
    if (pause) {
        if (const Ref<ClickToPause> pauses = object().find<ClickToPause>()) pauses->onMouseUpAsButton();
    } else if (const Ref<ClickToTransitionToScene> leaves = object().find<ClickToTransitionToScene>()) {
        leaves->onMouseDown();
    }
    if (const Ref<Animate> tween = object().find<Animate>()) tween->Play();
}

}  // namespace mire
