/*
 * Throws melons and bombs at a spear that follows the pointer, and keeps score until a bomb meets
 * the tip. The level controller runs two routines, one raising the shared flying speed and one
 * taking projectiles from the pools. Each projectile moves itself and tests its distance to the
 * tip; a speared melon then runs the joust controller's PierceAnimator, which fills a slot. The
 * joust controller empties a full spear in its own update, and the melons go back to their pool.
 * Pools, score, speed and the running flag are static, so they outlive a single scene object.
 */
#include "minigames/farm_forest/forest_special/forest_special.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/trail.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// A full spear brings 3 × 6.5 + 13 = 32.5 in all.
constexpr float kXPPerMelon = 6.5f, kXPPerSpear = 13;
/// The pointer's height, from the bottom of the view to its top, turns the spear through these angles.
constexpr float kLowestAimDegrees = -10, kAimRangeDegrees = 110, kViewHeight = 10;
/// Throws come in at these heights, one unit beyond the right edge.
constexpr float kLowestThrow = 0, kHighestThrow = 3;
constexpr float kSpinPerFrame = 10;
/// The slide onto the spear takes 1 / (this × speed) seconds.
constexpr float kSlidePace = 25;
constexpr float kSpearedZ = -0.16f, kBlastZ = -1;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f, kEndAfterSeconds = 0.5f;
/// Where the coin of a full spear is counted: out of sight, since its melons have shown their own bursts.
constexpr Vec2 kUnseenCoin{1000, 0};

// Turns an amount per frame at 60 frames a second into this frame's share: a frame of 1/30 second
// gives twice the amount, so the pace does not hang on the frame rate.
float perFrame(float amount) { return amount * Time::kFrameRate * Time::deltaTime(); }

}  // namespace

void FSp_LevelController::UpdateScoreBy(int points) {
    if (!level_is_running) return;
    score += points;
    Log::info("{}", score);
}

void FSp_LevelController::EndGame() {
    Log::info("Game over with score: {}", score);
    // Makes Shooter leave its loop and UpdateScoreBy ignore later points.
    level_is_running = false;
    Camera::main().shake(kShake, kShakeSeconds);
    Time::timeScale = 0;
    scene().find<FSp_LevelController>()->Animate();
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
}

void FSp_LevelController::Animate() {
    duck->Play();
    ava->showHurtEyes(true);
}

void FSp_LevelController::start() {
    const float p = MiniGame::GetMiniGameProgress();
    start_speed = 0.1f + 0.05f * p;
    start_shot_freq = 1 + 2 * p;
    // The pools are static, so they are made anew for this scene's templates. They, the running
    // flag and the half width must be set before Shooter uses them.
    melon_pool = GameObjectPool(melon);
    bomb_pool = GameObjectPool(bomb);
    level_is_running = true;
    cam_half_width = Camera::main().halfSize().x;
    startRoutine(SpeedMonitor());
    startRoutine(Shooter());
}

Routine FSp_LevelController::SpeedMonitor() {
    const double startTime = Time::time();
    float s = start_speed;
    while (s < final_speed) {
        // The share of elapsed time sets the speed: from 0.1 to 0.36 over 200 seconds, it is 0.23
        // after 100.
        s = lerp(start_speed, final_speed, static_cast<float>(Time::time() - startTime) / seconds_to_max_speed);
        FSp_Projectile::speed = s;
        co_await nextFrame();
    }
}

Routine FSp_LevelController::Shooter() {
    const double startTime = Time::time();
    float f = start_shot_freq;
    while (level_is_running) {
        const bool isBomb = Random::value() >= melon_prob;
        Object& thrown = (isBomb ? bomb_pool : melon_pool).Take();
        // A pooled object still carries the state of its last flight, so Init must reset it before
        // it flies again.
        thrown.get<FSp_Projectile>().Init(isBomb ? FSp_ProjectileType::BOMB : FSp_ProjectileType::MELON, *joust_script);
        thrown.setPosition({cam_half_width + 1, Random::range(kLowestThrow, kHighestThrow), 0});
        // The rate is turned into a wait: 1 throw a second waits 1 second, 3.2 waits about 0.31.
        co_await seconds(1 / f);
        f = lerp(start_shot_freq, final_shot_freq, static_cast<float>(Time::time() - startTime) / seconds_to_max_freq);
    }
    Log::info("end");
}

Vec3 FSp_JoustController::GetTipPos() const {
    const Vec3 along = joust_trans->matrix().xAxis;
    // Dividing by the axis's length takes out any scale, so the tip stays `length` from the pivot.
    // The pivot is read once, in start.
    return joust_pos + along / along.length() * length;
}

Vec3 FSp_JoustController::UnitVectorAtAngle(float radians) { return {std::cos(radians), std::sin(radians), 0}; }

void FSp_JoustController::start() {
    joust_trans = object().findDescendant("Spear");
    joust_pos = joust_trans->position();
    pierced_projs = {};
}

void FSp_JoustController::update() {
    if (Time::paused()) return;
    if (Input::mouseHeld()) {
        const float height = GetWorldMousePosition(Camera::main()).y;
        // With a view 10 high, a pointer at -5 gives -10 degrees, at 0 gives 45 and at 5 gives
        // 100. Without a press the last angle stays.
        joust_angle = ((height + kViewHeight / 2) / kViewHeight * kAimRangeDegrees + kLowestAimDegrees) * kDegToRad;
    }
    joust_trans->rotated(joust_angle * kRadToDeg);
    if (full()) ClearJoust();
}

void FSp_JoustController::ClearJoust() {
    for (Ref<FSp_Projectile>& melon : pierced_projs) {
        // Empty slots are skipped. Each melon gives its burst with 0 coins, and the one coin is
        // paid below.
        if (!melon) continue;
        CoinGUI::inScene().AddCoins(0, melon->object().position().xy(), 1);
        melon->Repool();
        melon = {};
    }
    FSp_LevelController::UpdateScoreBy(1);
    Levels::specialXP += kXPPerSpear;
    CoinGUI::inScene().AddCoins(1, kUnseenCoin, 1);
    num_pierced_proj = 0;
}

Routine FSp_JoustController::PierceAnimator(Ref<FSp_Projectile> proj) {
    const int n = num_pierced_proj;
    Levels::IncreaseXP(Levels::Skills::special, kXPPerMelon);
    // The count rises before the slide begins, so the third melon makes the spear full at once and
    // ClearJoust need not wait for it to arrive. n keeps this melon's own slot, and `at` would
    // throw if it went past the last one.
    ++num_pierced_proj;
    pierced_projs.at(static_cast<std::size_t>(n)) = proj;

    const Vec3 pivot = joust_pos;
    const Vec3 from = proj->object().position();
    const float startAngle = std::atan2(from.y - pivot.y, from.x - pivot.x);
    const float startDistance = (from.xy() - pivot.xy()).length();
    // The melon's angle as seen from the spear. Adding the current joust_angle back in each frame
    // makes the starting point turn with the spear, so the slide stays smooth while the player
    // aims. `a` is that point and `b` the slot on the shaft.
    const float rel = startAngle - joust_angle;
    const auto place = [&](float t) {
        const Vec3 a = pivot + UnitVectorAtAngle(rel + joust_angle) * startDistance;
        const Vec3 b = pivot + UnitVectorAtAngle(joust_angle) * pierced_distances.at(static_cast<std::size_t>(n));
        const Vec3 at = lerp(a, b, t);
        proj->object().setPosition({at.xy(), kSpearedZ});
    };
    for (float t = 0; t < 1;) {
        // At speed 0.1 the slide gains 2.5 a second and takes 0.4 seconds; at 0.36 it takes about
        // 0.11.
        t += Time::deltaTime() * kSlidePace * FSp_Projectile::speed;
        place(t);
        co_await nextFrame();
    }
    // Goes with kSlots being 3: the melon is held in place while the spear still has room.
    while (num_pierced_proj <= 2) {
        place(1);
        co_await nextFrame();
    }
}

void FSp_Projectile::Init(FSp_ProjectileType kind, FSp_JoustController& joust) {
    has_been_pierced = false;
    type = kind;
    joust_script = joust;
    rotationSpeed = Random::range(-kSpinPerFrame, kSpinPerFrame);
    spear = scene().findNamed("Spear");
    if (const Ref<Trail> trail = object().findInChildren<Trail>()) trail->clear();
}

int FSp_Projectile::CheckPiercing() const {
    if ((object().position() - joust_script->GetTipPos()).length() > pierce_dist) return 0;
    // Tested before the spear's room, so a bomb ends the run even when the spear is full.
    if (type == FSp_ProjectileType::BOMB) return -1;
    // A melon that comes while the spear is full, before it is cleared, flies on.
    return joust_script->full() ? 0 : 1;
}

void FSp_Projectile::Pierce() {
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::watermelon, 1, Random::range(0.9f, 1.1f));
    joust_script->juice->play();
    // From here on update neither flies the melon nor tests it, so it cannot be speared twice.
    has_been_pierced = true;
    startRoutine(joust_script->PierceAnimator(*this));
}

void FSp_Projectile::Bomb() {
    instantiate(explosionFX, {object().position().xy(), kBlastZ});
    FSp_LevelController::EndGame();
    Camera::main().shake(kShake, kShakeSeconds);
    object().destroy();
}

void FSp_Projectile::Repool() {
    // The type picks the pool, so it must match the one that the object was taken from.
    auto& pool = type == FSp_ProjectileType::MELON ? FSp_LevelController::melon_pool : FSp_LevelController::bomb_pool;
    pool.Put(object());
}

void FSp_Projectile::update() {
    const float spearAngle = spear->angle();
    if (has_been_pierced) {
        object().rotated(pierceAngle + spearAngle);
        const Vec3 at = object().position();
        object().setPosition({at.xy(), kSpearedZ});
    } else {
        const Vec3 at = object().position();
        object().setPosition(at + Vec3{dir * perFrame(speed), 0});
        object().rotated(object().angle() + perFrame(rotationSpeed));
        // Refreshed on each flying frame, so the last value is the one at the moment of spearing.
        // A melon at 70 degrees on a spear at 45 keeps 25, and turns to 85 when the spear goes to
        // 60.
        pierceAngle = object().angle() - spearAngle;
        if (const int met = CheckPiercing(); met == 1) {
            Pierce();
        } else if (met == -1) {
            // The object has just been destroyed, so the off-screen test below must not run on it.
            return Bomb();
        }
    }
    if (object().position().x < -1 - Camera::main().halfSize().x) Repool();
}

}  // namespace mire
