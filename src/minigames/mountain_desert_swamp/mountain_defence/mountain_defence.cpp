/*
 * Runs the trampoline game frame by frame: a countdown fires a random turret, a sine of the run's
 * time moves the duck up and down, and the player's input only spins it. `Shoot` names each shot,
 * and `PlayerHit` tells rocks from coins by those names alone. The helmet's solid collider reports
 * collisions and the body's trigger collider reports trigger entries, so the callback that runs
 * decides between a deflection and the end of the run. `Trampoline` fits the bed's scale to the
 * duck in its late update.
 */
#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/draw/trail.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "shell/effects/self_ending.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Must match the turrets in the scene, named "shooter (1)" to "shooter (8)": `fire` uses the
// object it finds unchecked.
constexpr int kTurrets = 8;
/// The bounce: its swing about its middle, in units.
constexpr float kBounceSwing = 3, kBounceMiddle = 1.5f;
/// The bed's first point never rises above its rest.
constexpr float kBedRest = -0.1274984f;
constexpr float kSpinDamping = 0.95f, kSpinPush = 1000, kFastestSpin = 250;
constexpr float kXPPerBlock = 25;
constexpr Vec3 kBlockShake{0.1f, 0.1f, 0.1f};
constexpr float kBlockShakeSeconds = 0.1f;
/// A rock turned away falls out of the picture.
constexpr float kDeflectedGravity = 1.2f;

bool isRock(const Object& object) { return object.name == "mas"; }
bool isCoin(const Object& object) { return object.name == "opt"; }

void payCoin(Object& coin) {
    if (coin.isDoomed()) return;
    Log::info("coin+");
    collectCoin(coin);
}

}  // namespace

// Needs `player` set beforehand. Progress shortens the later waits, but the first shot still waits
// for `shootcoubtdown`.
void MountainDefence::start() {
    player->attach<PlayerHit>();
    shootfrq = 3 - MiniGame::GetMiniGameProgress();
}

void MountainDefence::update() {
    readInput();
    timecount += Time::deltaTime();
    shootcoubtdown -= Time::deltaTime();
    if (shootcoubtdown < 0) fire();
    bounce();
    tilt();
}

void MountainDefence::readInput() {
    L = Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.5f) || GamepadControl::Left();
    R = Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.5f, 1) || GamepadControl::Right();
}

void MountainDefence::fire() {
    // Taken before the cut below, so from 3 the waits run 3, 2.9, 2.8 and so on, down to 0.5 after
    // 25 cuts.
    shootcoubtdown = shootfrq;
    shootfrq = std::max(shootfrqmin, shootfrq - shootfrqacc);
    const int n = Random::integer(1, kTurrets);
    scene().findNamed(fmt::format("shooter ({})", n))->get<Shooter>().Shoot();
}

// Swings between -1.5 and 4.5, about once a second, and gives 1.5 at 0. `seconds` counts from the
// start of the run, as `timecount` does.
float MountainDefence::bounceHeightAt(float seconds) const {
    return kBounceSwing * std::sin(seconds * movespeed) + kBounceMiddle;
}

void MountainDefence::bounce() {
    const float y = bounceHeightAt(timecount);
    auto& body = player->get<Rigidbody>();
    body.movePosition({body.position().x, y});
    std::vector<Vec2> bed = poly->points();
    // The first point must be the bed's middle. With the duck at -1.5 it drops to -1.5; with the
    // duck at 4.5 it stays at `kBedRest`.
    bed.front().y = std::min(y, kBedRest);
    poly->setPoints(std::move(bed));
}

void MountainDefence::tilt() {
    auto& body = player->get<Rigidbody>();
    // The damping below is per frame and not scaled by time, so without this the spin would fade
    // during a pause.
    if (Time::paused()) return;
    body.angularVelocity *= kSpinDamping;
    if (L) body.angularVelocity = std::min(kFastestSpin, body.angularVelocity + kSpinPush * Time::deltaTime());
    if (R) body.angularVelocity = std::max(-kFastestSpin, body.angularVelocity - kSpinPush * Time::deltaTime());
}

void MountainDefence::PlayerHit::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    if (isCoin(other)) {
        payCoin(other);
        // A rock counts once: its collider is switched off at the first hit, so a further contact
        // fails this test.
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::coinBounceMetal, 1, Random::range(0.8f, 1.2f));
    } else if (isRock(other) && other.find<CircleCollider>() && other.get<CircleCollider>().enabled()) {
        Camera::main().shake(kBlockShake, kBlockShakeSeconds);
        // Removed, the rock flies on and can never reach the body.
        other.get<CircleCollider>().setEnabled(false);
        other.get<CircleCollider>().remove();
        other.get<Rigidbody>().gravityScale = kDeflectedGravity;
        Levels::defenceXP += kXPPerBlock;
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::rockCollidingWithHelmet, 1, Random::range(0.8f, 1.2f));
        instantiate(Effects::hitSpark(), {collision.point, -1}).scaled(0.6f);
    }
}

void MountainDefence::PlayerHit::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (isCoin(touched)) return payCoin(touched);
    // A fatal hit sets the time scale to 0, so a second rock in the same step does not end the run
    // again.
    if (!isRock(touched) || Time::paused()) return;
    Log::info("dead");
    auto& duck = *object().findInChildren<AnimationAvatarNoXML>();
    duck.showHurtEyes(true);
    instantiate(Effects::feathers(duck.bodyColour()), object().position() + Vec3{0, 0.5f, -1});
    instantiate(Effects::hitSpark(), touched.position() + Vec3{0, 0, -1});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Time::timeScale = 0;
    GameEnder::inScene().End();
}

void Shooter::Shoot() {
    // With `optionrate` at 10, the eleven numbers from 0 to 10 give a coin and the other 89 a
    // rock.
    const bool rock = Random::integer(0, 99) > optionrate;
    Object& shot = instantiate(rock ? master : option, object().position() + Vec3{0, 0, -0.1f});
    shot.name = rock ? "mas" : "opt";
    if (const Ref<Trail> trail = shot.findInChildren<Trail>()) trail->clear();
    shot.get<Rigidbody>().velocity = Vec2::fromAngle(object().angle()) * speed;
    shot.attach<DestroyUponBecomingInvisible>();
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::catapult, 0.5f, Random::range(0.9f, 1.1f));
}

// Step by step, as a stretching bed would, but never more steps in a frame nor more stretch than its bounds, so that a
// bed whose point does not move with it cannot hang the frame.
void Trampoline::lateUpdate() {
    Vec3 scale = object().localScale();
    const auto gap = [this] { return duck->position().y - (bouncePoint->position().y + duckHeight); };
    // Decided once, so the loop moves one way and cannot flutter about the meeting point. `gap`
    // reads the positions afresh, as each new scale moves `bouncePoint`. The whole range from 0.05
    // to 2 is 390 steps, so one frame can cover it.
    const bool stretching = gap() < 0;
    for (int steps = 0; steps < kMostStepsPerFrame; ++steps) {
        if (stretching ? gap() >= 0 || scale.y >= kGreatestScale : gap() <= 0 || scale.y <= kLeastScale) break;
        scale.y = stretching ? std::min(kGreatestScale, scale.y + kStep) : std::max(kLeastScale, scale.y - kStep);
        object().setLocalScale(scale);
    }
}

}  // namespace mire
