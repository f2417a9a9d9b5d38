#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kEasiestSpeed = 7, kSpeedForProgress = 5;
/// Each unit of advance pays in two parts, each refused on its own at the cap.
constexpr float kUnitsPerXP = 1.5f, kXPPerUnit = 0.25f;
/// The share of the way to the pointer's heading that the glide turns in each frame.
constexpr float kPointerTurnShare = 0.25f;
constexpr float kStickDegreesPerSecond = 75;
constexpr float kStraightAhead = -90;

constexpr float kCrashEndSeconds = 0.5f, kFinishEndSeconds = 2;
constexpr Vec3 kCrashShake{0.15f, 0.15f, 0};
constexpr float kCrashShakeSeconds = 0.25f;

bool isPaused() { return Time::paused(); }

}  // namespace

void MountainSpeed::start() {
    speed[0] = kEasiestSpeed + kSpeedForProgress * MiniGame::GetMiniGameProgress();
    timesec = 0;
    // The camera is where the duck's lead puts it, so its first step pays for no more than the first advance.
    oldPosX = object().position().x;
    player->attach<playerHit>();
    // The launch's mode: the drawing of the duck hears of its contacts too.
    if (gamemode == "mtspec") {
        if (const Ref<Object> drawing = scene().findNamed("duck")) drawing->attach<playerHit>();
    }
}

void MountainSpeed::update() {
    if (Input::mouseDown()) press();
    if (Input::mouseUp()) release();
    if (isPaused() || gamemode != "mtspeed") return;

    payAdvance();
    glide();
    followWithCamera();
    if (finished) {
        startdeg += deltaAngle(startdeg, kStraightAhead) * kPointerTurnShare;
    } else {
        if (screenpress && !steerByPointer()) return;
        steerByStick();
        rampSpeed();
    }
    glider->setLocalAngles({0, 0, startdeg - kStraightAhead});
}

void MountainSpeed::payAdvance() {
    const float x = object().position().x;
    const float advance = x - oldPosX;
    Levels::IncreaseXP(Levels::Skills::speed, advance / kUnitsPerXP);
    Levels::IncreaseXP(Levels::Skills::speed, advance * kXPPerUnit);
    oldPosX = x;
}

void MountainSpeed::glide() { player->get<Rigidbody>().velocity = Vec2::fromAngle(startdeg + 90) * speed[0]; }

void MountainSpeed::followWithCamera() {
    const Vec2 duckAt = player->position().xy();
    object().setPosition({duckAt + kCameraLead, object().position().z});
}

bool MountainSpeed::steerByPointer() {
    if (ready > 0) {
        ready -= Time::deltaTime();
        return false;
    }
    const Vec2 pointer = Camera::main().screenToWorld(Input::mousePosition());
    const Vec2 duckAt = player->position().xy();
    lastdeg = std::atan2(pointer.y - duckAt.y, pointer.x - duckAt.x) * kRadToDeg - 90;
    // The stick may have left the heading anywhere on the circle, so the turn takes the short way round.
    if (pointer.x >= duckAt.x) startdeg += deltaAngle(startdeg, lastdeg) * kPointerTurnShare;
    return true;
}

void MountainSpeed::steerByStick() {
    if (!GamepadControl::VerticalTilted()) return;
    startdeg = repeat(startdeg + GamepadControl::Vertical() * kStickDegreesPerSecond * Time::deltaTime(), 360);
}

void MountainSpeed::rampSpeed() {
    timesec += Time::deltaTime();
    if (timesec <= 1) return;
    timesec = 0;
    speed[0] = std::min(speed[0] + speed[1], speed[2]);
}

void MountainSpeed::Crash(Object& obstacle, Vec2 where) {
    if (isPaused() || finished) return;
    Log::info("dead");
    GameEnder::inScene().EndAfterDelay(kCrashEndSeconds);
    if (darkness) darkness->setActive(false);
    duck->showHurtEyes(true);
    instantiate(bombFX, {where, player->position().z});
    instantiate(Effects::feathers(duck->bodyColour()), player->position());
    Camera::main().shake(kCrashShake, kCrashShakeSeconds);
    // Crags, icicles and boulders shatter; the walls of the pass do not.
    if (obstacle.tag == "Breakable") obstacle.destroy();
    player->get<Rigidbody>().velocity = {};
    Time::timeScale = 0;
}

void MountainSpeed::Finish() {
    if (std::exchange(finished, true)) return;
    Log::info("finished the pass");
    instantiate(Effects::confetti(), player->position() + Vec3{2, -1, 0});
    SFX::PlaySoundEffectWithID(SFX::SoundEffect::applause, 0, 0.6f);
    GameEnder::inScene().EndAfterDelay(kFinishEndSeconds);
}

void MountainSpeed::PayCoin(Object& coin, float fxScale) {
    // The duck and the coin both hear of their meeting.
    if (coin.isDoomed()) return;
    Log::info("coin+");
    CoinGUI::inScene().AddCoins(1, coin.position().xy(), fxScale);
    coin.destroy();
}

void MountainSpeed::playerHit::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    if (other.name.find("coin") != std::string::npos) return PayCoin(other, 1);
    MountainSpeed& game = Camera::main().object().get<MountainSpeed>();
    if (game.gamemode == "mtspec" && other.name == "stand") {
        // A stand in the launch's mode only stops the flight along x.
        Log::info("stand hit");
        if (const Ref<Rigidbody> body = object().findInParents<Rigidbody>()) body->velocity.x = 0;
        return;
    }
    game.Crash(other, collision.point);
}

void MountainSpeed::playerHit::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (touched.name == "coin") PayCoin(touched, 1);
    if (touched.name == "finish") Camera::main().object().get<MountainSpeed>().Finish();
}

void MSCoin::update() {
    if (trialed || object().position().x <= 0) return;
    trialed = true;
    if (Random::value() > kKeepChance) object().destroy();
}

void MSCoin::onTriggerEnter(Collider& other) {
    if (other.object().tag == "Duck") MountainSpeed::PayCoin(object(), 0.75f);
}

}  // namespace mire
