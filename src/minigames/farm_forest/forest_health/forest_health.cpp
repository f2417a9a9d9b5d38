/*
 * Runs a catching game: a level controller drops coins and spiked balls through rows of obstacles,
 * and a walking duck catches them in a basket. Two routines drive the level, one dropping at
 * shrinking intervals, the other drifting the rows. A drop that is caught or missed returns to a
 * static pool by Reset() and is used again by the dropper. The static is_game_running flag ties
 * the parts together: dropping, scoring and walking stop once it is false, while the drift goes
 * on.
 */
#include "minigames/farm_forest/forest_health/forest_health.h"

#include "engine/camera.h"
#include "engine/draw/trail.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kEndDelaySeconds = 0.5f;
/// Below this a drop has been missed.
constexpr float kLostBelowY = -9;
constexpr float kGlideSeconds = 0.3f, kGlideAngularDrag = 2;
constexpr Vec2 kLossFXPlace{0, -1.4f};
constexpr float kLossFXZ = 0.63f;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f;
/// How far the sound of a bounce is panned, in units from the middle.
constexpr float kPanReach = 9.6f;
// Turns speeds given in units a frame into units a second: 0.1 a frame becomes 6 a second.
constexpr float kFramesPerSecond = 60;

}  // namespace

// The controller

void FH_LevelController::UpdateScoreBy(int points) {
    // Points that arrive after the run has ended are ignored. A loss larger than the score leaves
    // 0: 2 with -3 gives 0, not -1.
    if (!is_game_running) return;
    score = std::max(0, score + points);
    Log::info("{}", score);
}

void FH_LevelController::EndLevel() {
    // The dropper sees the cleared flag when it next wakes, so it may still be waiting out its
    // last delay here.
    is_game_running = false;
    GameEnder::inScene().EndAfterDelay(kEndDelaySeconds);
}

void FH_LevelController::start() {
    // Replaces the header's default with a value that shrinks with progress: at a progress of 0.5
    // the first delay is 2.5 seconds.
    max_time_delay = 3 - MiniGame::GetMiniGameProgress();
    // The pools are static and outlive the scene, so references left by an earlier run must go
    // before the dropper looks into them.
    coins_pool.clear();
    spike_balls_pool.clear();
    score = 0;
    cam_height = Camera::main().halfSize().y;
    cam_width = Camera::main().halfSize().x;
    spawn_y = cam_height + 2;
    BuildBoundary();
    GenerateObstacles();
    // Must be set before the dropper starts, because its loop ends at once when the flag is false.
    is_game_running = true;
    startRoutine(dropper());
    startRoutine(drift());
}

// Puts a wall along the left and right edge of the view. There is no floor, so drops that miss the
// basket fall on until FH_Projectile::update() takes them back.
void FH_LevelController::BuildBoundary() {
    const float w = cam_width, h = cam_height;
    object().with<EdgeCollider>(std::vector<Vec2>{{w, h}, {w, -h}});
    object().with<EdgeCollider>(std::vector<Vec2>{{-w, h}, {-w, -h}});
}

void FH_LevelController::GenerateObstacles() {
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < num_obs_per_row; ++k) {
            // Odd rows are shifted by 1, half the spacing, so their obstacles sit over the gaps of
            // the others: rows 0 and 2 start out from -12 to 10, row 1 from -11 to 11.
            const float x = static_cast<float>(row % 2) + firstObstacleX + kObstacleSpacing * static_cast<float>(k);
            obstacles[row][k] = CreateRandomObstacle(x, kRowSpacing * static_cast<float>(row));
        }
    }
}

Object& FH_LevelController::CreateRandomObstacle(float x, float y) {
    // About one obstacle in ten is a plate, tilted either way with even odds.
    if (Random::value() < plate_prob) {
        return instantiate(plate, {x, y, 0}).rotated(Random::chance(0.5f) ? -45.f : 45.f);
    }
    return instantiate(peg, {x, y, 0});
}

FH_Projectile& FH_LevelController::CreateNewCoin() {
    Object& made = instantiate(coin);
    made.name = "coin " + std::to_string(coin_num++);
    return made.get<FH_Projectile>();
}

FH_Projectile& FH_LevelController::CreateNewSpikes() {
    Object& made = instantiate(spike_ball);
    made.name = "spike " + std::to_string(spike_num++);
    if (const Ref<Trail> trail = made.findInChildren<Trail>()) trail->clear();
    return made.get<FH_Projectile>();
}

// Puts a new or pooled drop at the top of the view. A pooled one still has the speed of its last
// fall, which must be cleared; rb is filled by the drop's start(), hence the test.
void FH_LevelController::DropObject(FH_Projectile& drop) {
    Object& dropped = drop.object();
    dropped.setActive(true);
    if (drop.rb) {
        drop.rb->velocity = {};
        drop.rb->angularVelocity = 0;
    }
    float x = Random::range(1 - cam_width, cam_width - 1);
    // With 2 in the counter, two drops fall at random and the third (2, 1, 0, then -1) falls from
    // above the duck, so standing still does not keep it out of the way.
    if (--targetTime < 0) {
        targetTime = 2;
        x = scene().find<FH_Player>()->object().position().x;
    }
    dropped.setPosition({x, spawn_y, 0});
    dropped.setLocalAngles({});
}

// Takes from the front of the pool and makes a new object only when the pool is empty. Entries
// whose object is gone are discarded first.
Routine FH_LevelController::dropper() {
    const float startTime = Time::sceneTime();
    while (is_game_running) {
        const bool isCoin = Random::value() <= coin_prob;
        std::deque<Ref<FH_Projectile>>& pool = isCoin ? coins_pool : spike_balls_pool;
        while (!pool.empty() && !pool.front()) pool.pop_front();
        FH_Projectile* drop = nullptr;
        if (pool.empty()) {
            drop = isCoin ? &CreateNewCoin() : &CreateNewSpikes();
        } else {
            drop = &*pool.front();
            pool.pop_front();
        }
        DropObject(*drop);
        const float elapsed = Time::sceneTime() - startTime;
        // The delay shrinks evenly over level_time: from 3 to 0.5 seconds over 50, it is 3 - 25 *
        // 2.5 / 50 = 1.75 after 25 seconds. The clamp holds it at the minimum from then on.
        const float delay = clamp(max_time_delay - elapsed * (max_time_delay - min_time_delay) / level_time,
                                  min_time_delay, max_time_delay);
        co_await seconds(delay);
    }
    Log::info("Game Over with score: {}", score);
}

// Waits, then moves the rows with growing speed. With the default times the speed climbs for 60 -
// 20 = 40 seconds, and halfway it is 0.01 a frame, or 0.6 units a second.
Routine FH_LevelController::drift() {
    co_await seconds(obs_move_start_time);
    const float startTime = Time::sceneTime();
    // The length of a full row, 2 * 12 = 24 units.
    const float wrap = kObstacleSpacing * num_obs_per_row;
    float speed = 0;
    while (true) {
        const float step = speed * Time::deltaTime() * kFramesPerSecond;
        for (int row = 0; row < kRows; ++row) {
            const bool rightwards = row % 2 == 1;
            for (Ref<Object>& obstacle : obstacles[row]) {
                if (!obstacle) continue;
                const Vec3 at = obstacle->position();
                const bool gone = rightwards ? at.x >= cam_width + 1 : at.x <= -1 - cam_width;
                if (!gone) {
                    obstacle->setPosition(at + Vec3{rightwards ? step : -step, 0, 0});
                    continue;
                }
                // An obstacle one unit outside the view is replaced by a freshly drawn one a row's
                // length back, behind the last of its row, so the spacing holds. One that leaves
                // at -10 comes back at 14, and a peg may return as a plate.
                obstacle->destroy();
                obstacle = CreateRandomObstacle(at.x + (rightwards ? -wrap : wrap), at.y);
            }
        }
        speed = lerp(0, obs_max_speed, (Time::sceneTime() - startTime) / (obs_max_speed_time - obs_move_start_time));
        co_await nextFrame();
    }
}

// The drops

void FH_Projectile::start() {
    // Despite its name, player_trans is the basket, found by object name; glide() steers towards
    // it.
    player_trans = scene().findNamed("Basket");
    rb = object().get<Rigidbody>();
    rb->gravityScale = grav;
    value = type == FH_ProjectileType::COIN ? 1 : type == FH_ProjectileType::SPIKES ? -3 : 0;
}

void FH_Projectile::update() {
    if (object().position().y < kLostBelowY) Reset();
}

// Puts the drop into the pool of its type and undoes what glide() changed, so that the next fall
// starts with normal gravity and drag. The trail is cleared so that it does not streak to the new
// place.
void FH_Projectile::Reset() {
    stopAllRoutines();
    gliding_ = false;
    (type == FH_ProjectileType::COIN ? FH_LevelController::coins_pool : FH_LevelController::spike_balls_pool)
        .push_back(*this);
    if (rb) {
        rb->gravityScale = grav;
        rb->angularDrag = angular_drag;
    }
    if (const Ref<Trail> trail = object().findInChildren<Trail>()) trail->clear();
    object().setActive(false);
    object().setPosition({});
}

void FH_Projectile::MoveIntoBasket() {
    // Set before the routine starts, so the basket ignores this drop if it touches the trigger
    // again on its way in.
    gliding_ = true;
    startRoutine(glide());
}

Routine FH_Projectile::glide() {
    // Gravity and velocity are removed so that only the positions set below move the drop.
    rb->gravityScale = 0;
    rb->velocity = {};
    rb->angularDrag = kGlideAngularDrag;
    const Vec3 offset = object().position() - player_trans->position();
    for (float t = 0; t < kGlideSeconds;) {
        t += Time::deltaTime();
        // The distance is kept relative to the basket, so the drop follows a walking duck. An
        // offset of 0.6 has shrunk to 0.3 after 0.15 seconds.
        object().setPosition(player_trans->position() + offset * (1 - t / kGlideSeconds));
        co_await nextFrame();
    }
    Reset();
}

void FH_Projectile::onCollisionEnter(const Collision& collision) {
    // An impact at 5 units a second plays at volume 0.5, and at x = 4.8 it is panned halfway to
    // the right.
    const float volume = collision.relativeVelocity.length() / 10;
    const float pan = clamp(object().position().x / kPanReach, -1, 1);
    SFX::PlayRandomSoundEffect(
        type == FH_ProjectileType::SPIKES ? SFX::SoundEffect::mineBounceWodd : SFX::SoundEffect::coinBounceNonMetal,
        volume, Random::range(0.9f, 1.1f), pan);
}

// The basket and the duck

void FH_BasketManager::onTriggerEnter(Collider& other) {
    const Ref<FH_Projectile> drop = other.object().find<FH_Projectile>();
    // Only a drop whose middle is above the basket's counts, so one that touches it from the side
    // or below is not caught.
    if (!drop || drop->gliding() || other.object().position().y <= object().position().y) return;
    drop->MoveIntoBasket();
    FH_LevelController::UpdateScoreBy(drop->value);
    if (drop->value < 0) SFX::PlayRandomSoundEffect(SFX::SoundEffect::lostCoins);
    CoinGUI::inScene().AddCoins(drop->value, other.object().position().xy(), 0.5f);
    // The lost coins remove themselves while the game is paused, so none are made then.
    if (drop->value < 0 && !Time::paused()) {
        instantiate(coinLossFX, {object().position().x + kLossFXPlace.x, kLossFXPlace.y, kLossFXZ});
    }
}

void FH_Player::onCollisionEnter(const Collision& collision) {
    const Ref<FH_Projectile> drop = collision.object.find<FH_Projectile>();
    if (!drop || drop->type != FH_ProjectileType::SPIKES || !FH_LevelController::is_game_running) return;
    // Ending the level first clears the flag tested above, so a second ball cannot run this again.
    FH_LevelController::EndLevel();
    duck->showHurtEyes(true);
    // Stops game time; the knock-out must therefore run in real time, as the scene sets it up.
    Time::timeScale = 0;
    instantiate(hitFX, collision.object.position() + Vec3{0, 0, -6});
    // The ball is destroyed and not pooled, so its position has to be read for the effect before
    // this.
    collision.object.destroy();
    basket->setActive(false);
    if (basketShadow) basketShadow->setActive(false);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Camera::main().shake(kShake, kShakeSeconds);
    if (knockOut) knockOut->Play();
}

// Walking

void FH_PlayerMovementController::start() { wall_dist = Camera::main().halfSize().x - 1; }

void FH_PlayerMovementController::update() {
    if (!FH_LevelController::is_game_running) return;
    const bool left = Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.5f) || GamepadControl::Left();
    const bool right = Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.5f, 1) || GamepadControl::Right();
    targetSpeed = left ? -1.f : right ? 1.f : 0.f;
    // Closes a tenth of the gap on each update: from rest towards 1 it goes 0.1, 0.19, 0.271.
    // After a full run to the left, a turn to the right still slides left for six updates.
    currentSpeed += (targetSpeed - currentSpeed) / 10;

    const float x = object().position().x;
    if (left && right) {
        // Letting go or pressing both sides stops the duck at once, while currentSpeed keeps
        // easing and decides how fast the next step begins.
        x_vel = 0;
        face(-1, "stand_side", 1);
    } else if (left) {
        if (x > -wall_dist) {
            x_vel = max_speed * currentSpeed;
            face(-1, "walk_side", 2);
        } else {
            x_vel = 0;
            stand();
        }
    } else if (right) {
        if (x < wall_dist) {
            x_vel = max_speed * currentSpeed;
            face(1, "walk_side", 2);
        } else {
            x_vel = 0;
            stand();
        }
    } else {
        x_vel = 0;
        stand();
    }
    // A tilted stick overrides the eased speed, in proportion to the tilt. max_speed must not be
    // 0, as the next line divides by it.
    if (GamepadControl::HorizontalTilted()) x_vel = GamepadControl::Horizontal() * max_speed;
    if (basket) basket->speedy = x_vel / max_speed * 0.5f;

    Vec3 at = object().position();
    at.x += x_vel * Time::deltaTime() * kFramesPerSecond;
    const float scale = mirror->localScale().x;
    // face() has already turned the mirror, but the flag still holds the old side. The difference
    // shows a turn and gives one whoosh for each.
    if ((isFacingRight && scale < 0) || (!isFacingRight && scale > 0)) {
        isFacingRight = !isFacingRight;
        whoosh();
    }
    // With a half width of 9 and a margin of 0.2, wall_dist is 8 and the duck stays within 7.8 of
    // the middle.
    at.x = clamp(at.x, marginSize - wall_dist, wall_dist - marginSize);
    object().setPosition(at);
}

void FH_PlayerMovementController::face(float xScale, const char* state, float speed) {
    const Vec3 scale = mirror->localScale();
    // Taking the absolute value first makes repeated calls harmless: the sign is set, not flipped.
    mirror->setLocalScale({std::abs(scale.x) * xScale, scale.y, scale.z});
    duck->gotoAndPlay(state, speed, /*onlyIfNotPlayingAlready=*/true);
}

void FH_PlayerMovementController::stand() { duck->gotoAndPlay("stand_side", 1, /*onlyIfNotPlayingAlready=*/true); }

void FH_PlayerMovementController::whoosh() {
    constexpr Vec3 kWhooshPlace{0.29f, 0.4f, 0};
    constexpr float kWhooshTurn = -21.046f;
    const Vec3 at = object().position();
    // The flag already holds the new side here. To the left, the place and the drawing are
    // mirrored and the effect is turned.
    if (isFacingRight) {
        instantiate(whooshFX, at + kWhooshPlace);
    } else {
        Object& made = instantiate(whooshFX, at + Vec3{-kWhooshPlace.x, kWhooshPlace.y, 0});
        made.setLocalAngles({0, 0, kWhooshTurn});
        const Vec3 scale = made.localScale();
        made.setLocalScale({-scale.x, scale.y, scale.z});
    }
}

// The lost coins

void ForestHealthCoinFX::update() {
    Vec3 at = object().position();
    at += Vec3{velocity.x, velocity.y, 0} * Time::deltaTime();
    // The fall is counted by update: a coin that starts at 14 stops rising after 14 updates, and
    // on the next one its depth switches to -2.
    velocity += Vec2{0, -1};
    if (velocity.y < 0) at.z = -2;
    object().setPosition(at);
    if (at.y < -6 || Time::paused()) object().destroy();
}

}  // namespace mire
