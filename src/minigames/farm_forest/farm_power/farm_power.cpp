/*
 * Runs the barbell game: the player tips a bar while the trainer throws balls and coins at the
 * duck. Each frame updates the bar, then counts down to the next throw, which is announced by a
 * WarnIcon that launches the object. What the object meets decides the rest. DestroyBallsAfterHit
 * pays XP for a ball that strikes its object and pops it after a delay, while hitDetection, on the
 * "hitzone", collects coins and ends the run on a ball.
 */
#include "minigames/farm_forest/farm_power/farm_power.h"

#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_power/speech_bubble.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kEasiestPauseSeconds = 3;
constexpr float kStopDegrees = 90;
constexpr float kStrainSeconds = 1;
constexpr float kXPPerRepetition = 35;

/// A burst is two more throws. Its chance grows evenly from nothing to its greatest between these times.
constexpr float kFirstBurstSeconds = 7, kMostBurstsSeconds = 42, kGreatestBurstChance = 0.5f;
constexpr float kBurstGapSeconds = 0.3f, kBurstRestSeconds = 0.7f;

constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kKnockOutShakeSeconds = 0.1f, kShakeSecondsPerSpeed = 0.01f;
constexpr float kPopAfterSeconds = 1, kEndAfterSeconds = 1;

}  // namespace

void farmPower::start() {
    // A progress of 0 starts with 3 seconds between throws, and a progress of 1 with 2.
    hardcontrol[0] = kEasiestPauseSeconds - MiniGame::GetMiniGameProgress();
    // The scene must already hold an object of this name, as the result is used unchecked.
    scene().findNamed("hitzone")->with<hitDetection>();
}

void farmPower::update() {
    tipBarbell();

    totalTime += Time::deltaTime();
    timecount -= Time::deltaTime();
    if (timecount <= 0) throwNext();
    // The pause shrinks evenly with game time and stops at its least value, the third entry.
    hardcontrol[0] = std::max(hardcontrol[2], hardcontrol[0] - hardcontrol[1] * Time::deltaTime());
}

void farmPower::tipBarbell() {
    barweight += barGravity;
    if (Input::keyDown(Key::space)) TouchDown();
    if (Input::keyUp(Key::space)) TouchUp();
    if (touch || GamepadDetector::GamepadButtonIsDown()) barweight -= duckforce;

    // The weight is the bar's turning speed. Gravity adds to it and so lowers the angle, while a
    // held touch, key or button takes from it and raises the angle.
    barang -= barweight * Time::deltaTime();
    if (std::abs(barang) > kStopDegrees) {
        barang = std::copysign(kStopDegrees, barang);
        // At a stop the speed is cleared as well, so the bar can leave it at once: an angle of 93
        // becomes 90, with no built-up speed to undo.
        barweight = 0;
    }
    if (!Time::paused()) bar->rotated(barang);
}

void farmPower::TouchDown() {
    if (Time::paused()) return;
    touch = true;
    duck->showHurtEyes(true);
    // The strained look ends after a second even if the press goes on; letting go ends it sooner.
    invoke(kStrainSeconds, [this] { OpenEyes(); });
}

void farmPower::TouchUp() {
    if (Time::paused()) return;
    touch = false;
    OpenEyes();
}

void farmPower::OpenEyes() { duck->showHurtEyes(false); }

void farmPower::throwNext() {
    // `r` picks both the sign and the object in announce(), so the two must share an order.
    r = Random::chance(coinrate) ? coin : ball;
    const Shot shot = pickShot();
    trainerArm->play("throw");
    announce(shot);
    timecount = hardcontrol[0] + shot.slowShotDelay;

    // The chance is 0 up to 7 seconds, 0.5 x 17.5 / 35 = 0.25 at 24.5 seconds, and 0.5 from 42 on.
    if (Random::chance(kGreatestBurstChance * inverseLerp(kFirstBurstSeconds, kMostBurstsSeconds, totalTime))) {
        // Kept in a member because the delayed throws run after this method has returned.
        currentShot = shot;
        for (const int extra : {1, 2}) invoke(extra * kBurstGapSeconds, [this] { ExtraShot(); });
        // The extra throws come at 0.3 and 0.6 seconds, so a rest of 0.7 lets the usual pause
        // begin after the burst.
        timecount += kBurstRestSeconds;
    }
}

farmPower::Shot farmPower::pickShot() const {
    Log::info("SHOTS: {}", shots.size());
    // A copy is filtered, so shots that are too early now can still be picked later. One shot must
    // be available from the first throw on, or nothing is left to pick from.
    std::vector<Shot> eligible = shots;
    std::erase_if(eligible, [this](const Shot& shot) { return shot.appearsAfterSeconds > totalTime; });
    Log::info("POTENTIAL SHOTS: {}", eligible.size());
    return Random::pick(eligible);
}

void farmPower::announce(const Shot& shot) {
    trainerArm->speed = 1;
    auto& icon = instantiate(warn[r], point->position()).get<WarnIcon>();
    icon.create = shoot[r];
    // The icon only stores the velocity and gravity; the copy receives them at launch.
    icon.v = shot.velocity;
    icon.GravityScale = 1;
    icon.started = true;
}

void farmPower::knockOut() {
    Log::info("dead");
    Time::timeScale = 0;
    deathAnimation->Play();
    duck->showHurtEyes(true);
    instantiate(Effects::feathers(duck->bodyColour()), duck->head->position());
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Camera::main().shake(kShake, kKnockOutShakeSeconds);
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
}

void farmPower::hitDetection::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    Log::info("{}", other.name);
    // Compares the names that WarnIcon gives its copies, so an object thrown in another way would
    // be ignored.
    if (other.name == kLaunchedCoin) {
        Log::info("coin++");
        collectCoin(other);
    } else if (other.name == kLaunchedHazard) {
        // The pop effect is shared with the bar's component, so the scene needs one
        // DestroyBallsAfterHit.
        instantiate(scene().find<DestroyBallsAfterHit>()->popFX, other.position());
        instantiate(Effects::hitSpark(), other.position());
        other.destroy();
        Camera::main().object().get<farmPower>().knockOut();
    }
}

void farmPower::hitDetection::update() {
    constexpr float kLowestY = -5;
    if (object().position().y < kLowestY) object().destroy();
}

void DestroyBallsAfterHit::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    if (other.tag == "Coin") {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::coinBounceMetal);
    } else {
        countRepetition(collision);
    }
    // A ball moving at 8 units a second shakes the view for 0.08 seconds.
    Camera::main().shake(kShake, other.get<Rigidbody>().velocity.length() * kShakeSecondsPerSpeed);
    startRoutine(Pop(other, kPopAfterSeconds));
}

void DestroyBallsAfterHit::countRepetition(const Collision& collision) {
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::dodgeball);
    instantiate(Effects::hitSpark(), {collision.point, collision.object.position().z}).scaled(0.6f);
    repsText->setText(std::to_string(++reps));
    repsText->object().get<Animate>().Replay();
    Levels::IncreaseXP(Levels::Skills::power, kXPPerRepetition);
    // The new id is stored as the old one is compared, so the bubble changes only when a different
    // object strikes.
    if (std::exchange(lastHit, collision.object.id()) != collision.object.id()) speechBubble->Change();
    // With the collider off, the same ball cannot score again before it pops.
    collision.collider.setEnabled(false);
}

Routine DestroyBallsAfterHit::Pop(Ref<Object> ball, float delayTime) {
    co_await seconds(delayTime);
    // The object may have been destroyed during the wait, for example by hitDetection, and then
    // there is nothing to pop.
    if (!ball) co_return;
    instantiate(popFX, ball->position());
    ball->destroy();
}

}  // namespace mire
