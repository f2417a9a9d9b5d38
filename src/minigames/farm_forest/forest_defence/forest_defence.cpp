/*
 * Sends snakes and coins across the view for a duck to dodge or collect, until a snake touches it.
 * Two routines run side by side: one raises the speed that the flyers share, the other takes
 * flyers from the pools, places them and sends them off through Init(). A flyer then steers itself
 * and goes back to its pool through Reset() once it is far outside, or, for a coin, when it is
 * collected. A snake's hit clears `game_is_running`, which stops new waves. The duck's controller
 * works apart from this, turning keys, touches and gamepad into lanes, jumps and dives.
 */
#include "minigames/farm_forest/forest_defence/forest_defence.h"

#include <stdexcept>

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kMarkerZ = -2;
/// Markers stand this far inside the edge of the view, to be seen whole.
constexpr float kMarkerInset = 0.45f;
/// The frame's counters take the top of the view.
constexpr float kFrameHeight = 1.5f;
constexpr float kCoinFxScale = 0.75f;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.2f;
constexpr float kStickThreshold = 0.5f;
/// The share of the way to its aim that the duck covers in a frame, sideways and in turning.
constexpr float kStepEasing = 0.125f, kTurnEasing = 0.5f;
constexpr float kLyingDegrees = 90, kFlippedAboveDegrees = 70, kLyingSquash = 0.55f;

FD_LevelController& controller() { return *scene().find<FD_LevelController>(); }

}  // namespace

// The level

void FD_LevelController::UpdateScoreBy(int points) {
    score += points;
    Log::info("{}", score);
}

void FD_LevelController::EndGame() {
    Log::info("Game over with score: {}", score);
    controller().game_is_running = false;
    GameEnder::inScene().End();
}

void FD_LevelController::start() {
    snake_pool = GameObjectPool(snake);
    coin_pool = GameObjectPool(coin);
    cam_width = Camera::main().halfSize().x;
    // At progress 0 flyers start at speed 5 with 0.2 waves a second, one every five seconds; at
    // progress 1 it would be 6 and 0.35, about one every 2.9 seconds. The pools above have to
    // exist before the wave routine takes from them.
    const float p = MiniGame::GetMiniGameProgress();
    start_speed = 5 + p;
    start_snake_freq = 0.2f + 0.15f * p;
    startRoutine(SpeedRamp());
    startRoutine(WaveGenerator());
}

Routine FD_LevelController::SpeedRamp() {
    const double startTime = Time::time();
    float current = start_speed;
    while (current < final_speed) {
        current = lerp(start_speed, final_speed, static_cast<float>(Time::time() - startTime) / seconds_to_max_speed);
        // Flyers read this shared value on each update, so those already in the air speed up too.
        FD_Projectile::speed = current;
        co_await nextFrame();
    }
}

Routine FD_LevelController::WaveGenerator() {
    const double startTime = Time::time();
    float frequency = start_snake_freq;
    while (true) {
        // Looked at again after each wait, so a wave that was due when the game ended is not sent.
        if (!game_is_running) co_return;
        const float elapsed = static_cast<float>(Time::time() - startTime);
        if (Random::value() <= coin_prob) {
            MakeCoin();
        } else {
            MakeSnake(elapsed);
        }
        co_await seconds(1 / frequency);
        frequency = lerp(start_snake_freq, final_snake_freq,
                         static_cast<float>(Time::time() - startTime) / seconds_to_max_freq);
    }
}

// Compares one draw with running sums, and time moves the odds from single snakes to twos and
// threes. A draw of 0.65 gives two snakes at the start, where the limits are 0.4, 0.7 and 0.9, but
// three at full difficulty, where they are 0.2, 0.6 and 0.9. Four keep a tenth throughout.
int FD_LevelController::GenerateSnakeNum(float game_time) const {
    const float t = clamp01(game_time / seconds_to_max_difficulty);
    const float p1 = lerp(0.4f, 0.2f, t), p2 = lerp(0.3f, 0.4f, t), p3 = lerp(0.2f, 0.3f, t);
    const float v = Random::value();
    if (v <= p1) return 1;
    if (v <= p1 + p2) return 2;
    if (v <= p1 + p2 + p3) return 3;
    return 4;
}

// Gives the left, middle or right lane, the same three places that the duck's controller steers
// for.
float FD_LevelController::RandomHPos() {
    return FD_PlayerMovementController::max_x_pos * static_cast<float>(Random::integer(-1, 1));
}

float FD_LevelController::randomHeight() const { return Random::range(game_area.min.y, game_area.max.y); }

// Enters from a random side and heads inwards. The position is set before Init(), which places the
// warning marker by it. The starting point has to lie within the reach of IsOutsideBoundary(), or
// the flyer would go back to the pool on its first update.
void FD_LevelController::horizontal(GameObjectPool& pool, float height) {
    const bool fromLeft = Random::chance(0.5f);
    Object& flyer = pool.Take();
    flyer.setPosition({fromLeft ? -entryDistance() : entryDistance(), height, 0});
    flyer.get<FD_Projectile>().Init({fromLeft ? 1.f : -1.f, 0});
}

void FD_LevelController::vertical(GameObjectPool& pool, float x) {
    const bool fromAbove = Random::chance(0.5f);
    Object& flyer = pool.Take();
    flyer.setPosition({x, fromAbove ? entryDistance() : -entryDistance(), 0});
    flyer.get<FD_Projectile>().Init({0, fromAbove ? -1.f : 1.f});
}

void FD_LevelController::MakeCoin() {
    // Level coins fly one unit higher than a snake's range of heights, and falling or rising ones
    // may come at any x of the area, not just in the three lanes.
    if (Random::value() < snake_horiz_prob) return horizontal(coin_pool, randomHeight() + 1);
    vertical(coin_pool, Random::range(game_area.min.x, game_area.max.x));
}

void FD_LevelController::MakeSnake(float game_time) {
    switch (GenerateSnakeNum(game_time)) {
        case 1: return MakeOneSnake();
        case 2: return MakeTwoSnakes();
        case 3: return MakeThreeSnakes();
        default: return MakeFourSnakes();
    }
}

void FD_LevelController::MakeOneSnake() {
    if (Random::value() < snake_horiz_prob) return horizontal(snake_pool, randomHeight());
    vertical(snake_pool, RandomHPos());
}

void FD_LevelController::MakeTwoSnakes() {
    const float c = dual_snake_clearance;
    // Half the time two snakes cross, one level and one upright; otherwise they come as a pair,
    // level or upright with equal odds.
    switch (Random::integer(0, 3)) {
        case 0:
        case 1:
            horizontal(snake_pool, randomHeight());
            vertical(snake_pool, RandomHPos());
            return;
        case 2:
            // The pair lies evenly about height -0.25: a clearance of 1 would put the snakes at
            // 0.75 and -1.25, with the gap between them.
            horizontal(snake_pool, c - 0.25f);
            horizontal(snake_pool, -0.25f - c);
            return;
        default: {
            const float lane = RandomHPos();
            vertical(snake_pool, lane + c);
            vertical(snake_pool, lane - c);
        }
    }
}

void FD_LevelController::MakeThreeSnakes() {
    const float c = dual_snake_clearance;
    if (Random::chance(0.5f)) {
        const float lane = RandomHPos();
        vertical(snake_pool, lane + c);
        vertical(snake_pool, lane - c);
        horizontal(snake_pool, randomHeight());
    } else {
        horizontal(snake_pool, c - 0.25f);
        horizontal(snake_pool, -0.25f - c);
        vertical(snake_pool, RandomHPos());
    }
}

void FD_LevelController::MakeFourSnakes() {
    const float c = dual_snake_clearance;
    const float lane = RandomHPos();
    horizontal(snake_pool, c - 0.25f);
    horizontal(snake_pool, -0.25f - c);
    vertical(snake_pool, lane + c);
    vertical(snake_pool, lane - c);
}

// What flies

void FD_Projectile::start() {
    rigidbody = object().get<Rigidbody>();
    cam_half_width = Camera::main().halfSize().x;
}

void FD_Projectile::Init(Vec2 heading) {
    direction = heading;
    object().rotated(heading.angle());
    // What flies to the left is drawn the right way up.
    if (const Ref<Object> art = object().findChild("art")) {
        const Vec3 scale = art->localScale();
        // The flyer is reused, so its scale may still be negative from an earlier flight. Taking
        // abs() first sets the sign afresh instead of flipping it back.
        art->setLocalScale({scale.x, std::abs(scale.y) * (heading.x < 0 ? -1.f : 1.f), scale.z});
    }
    if (!guide) return;
    // The marker goes to the point of this inner rectangle nearest to the flyer: with a right edge
    // at 7.55, a flyer at (12, 1) is announced at (7.55, 1).
    Rect view = Camera::main().bounds().grown(-kMarkerInset);
    view.max.y -= kFrameHeight;
    const Vec3 at = object().position();
    Object& marker =
        instantiate(guide, {clamp(at.x, view.min.x, view.max.x), clamp(at.y, view.min.y, view.max.y), kMarkerZ});
    marker.rotated(heading.angle());
}

// Compares squares to save a root, measured from the world's origin. With a half width of 8 and a
// length of 1 the reach is 13, so (12, 6) is outside, as 180 is more than 169.
bool FD_Projectile::IsOutsideBoundary() const {
    const float reach = cam_half_width + proj_length + 4;
    const Vec3 at = object().position();
    return at.x * at.x + at.y * at.y > reach * reach;
}

void FD_Projectile::Reset() { throw std::logic_error("Reset method needs to be overidden"); }

void FD_Projectile::update() {
    rigidbody->velocity = direction * speed;
    if (IsOutsideBoundary()) Reset();
}

void FD_Snake::Reset() { controller().snake_pool.Put(object()); }

void FD_Snake::onTriggerEnter(Collider& other) {
    Object& duck = other.object();
    if (duck.name != "Duck") return;
    // A snake that meets the duck after the end plays no effects. This has to come before
    // EndGame(), which clears the flag.
    if (controller().game_is_running) {
        instantiate(Effects::hitSpark(), duck.position());
        const Ref<AnimationAvatarNoXML> look = duck.findInChildren<AnimationAvatarNoXML>();
        instantiate(Effects::feathers(look->bodyColour()), duck.position());
        look->showHurtEyes(true);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        Camera::main().shake(kShake, kShakeSeconds);
    }
    FD_LevelController::EndGame();
}

void FD_Coin::Reset() { controller().coin_pool.Put(object()); }

void FD_Coin::onTriggerEnter(Collider& other) {
    if (other.object().name != "Duck") return;
    FD_LevelController::UpdateScoreBy(1);
    CoinGUI::inScene().AddCoins(1, object().position().xy(), kCoinFxScale);
    Reset();
}

// The duck

void FD_PlayerMovementController::start() {
    rigidbody = object().get<Rigidbody>();
    x_scale = art->worldScale().x;
    start_grav = rigidbody->gravityScale;
}

// The touch regions of the four wishes split the range 0 to 1 into quarters: left, right, dive,
// jump.
bool FD_PlayerMovementController::wantsRight() const {
    return Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.25f, 0.5f) ||
           (GamepadDetector::gamepadMode && GamepadControl::Horizontal() > kStickThreshold);
}

bool FD_PlayerMovementController::wantsLeft() const {
    return Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.25f) ||
           (GamepadDetector::gamepadMode && GamepadControl::Horizontal() < -kStickThreshold);
}

bool FD_PlayerMovementController::wantsJump() const {
    return Input::keyHeld(Key::up) || TouchControl::TouchInRegion(0.75f, 1) || GamepadDetector::GamepadButtonPushed();
}

bool FD_PlayerMovementController::wantsDive() const {
    return Input::keyHeld(Key::down) || TouchControl::TouchInRegion(0.5f, 0.75f) ||
           (GamepadDetector::gamepadMode && GamepadControl::Vertical() < -kStickThreshold);
}

void FD_PlayerMovementController::update() {
    // Right wins when both are wanted, and with neither the duck drifts back to the middle lane.
    des_x_pos = wantsRight() ? max_x_pos : wantsLeft() ? -max_x_pos : 0;

    // A jump that is still held starts again on landing, since `is_jumping` is cleared only by
    // touching the platform.
    if (wantsJump() && !is_jumping) {
        rigidbody->velocity.y = jump_speed;
        is_jumping = true;
    }

    if (wantsDive()) {
        rigidbody->gravityScale = dive_grav;
        // A dive in the air changes only the gravity; the duck is told to lie down once it is on
        // the ground.
        if (!is_jumping) des_rot = kLyingDegrees;
    } else {
        rigidbody->gravityScale = start_grav;
        des_rot = 0;
    }

    x_pos += (des_x_pos - x_pos) * kStepEasing;
    const Vec3 at = object().position();
    object().setPosition({x_pos, at.y, at.z});

    // Brings the angle to the short way round from 0, so that 350 eases back as -10 and not
    // through a full turn. Going down, the angle runs 45, 67.5, 78.75, and so passes the flip
    // limit on the third frame.
    const float rotation = deltaAngle(0, object().localAngles().z);
    const float turned = rotation + (des_rot - rotation) * kTurnEasing;
    object().rotated(turned);

    const Vec3 scale = art->localScale();
    // Upright, the sign of x turns the duck towards its side of the middle. Lying down, its own y
    // axis runs along the ground, so the side is chosen by the sign of y instead.
    Vec2 facing = turned > kFlippedAboveDegrees ? Vec2{-x_scale, x_pos >= 0 ? -x_scale : x_scale}
                                                : Vec2{x_pos >= 0 ? x_scale : -x_scale, x_scale};
    // Lying down, the duck is drawn flatter, as its body is.
    facing.x *= lerp(1, kLyingSquash, turned / kLyingDegrees);
    art->setLocalScale({facing, scale.z});
}

void FD_PlayerMovementController::onCollisionEnter(const Collision& collision) {
    if (collision.object.name == "Platform") is_jumping = false;
}

}  // namespace mire
