/*
 * Runs the raft game. The controller spawns a bomb or a coin whenever its timer passes a shrinking
 * interval; from then on a bomb looks after itself, and either explodes when its fuse ends or
 * sinks when it drops off the raft. An explosion looks up the duck in the scene and calls Die(),
 * while a duck that walks off notices its own fall. Both ways of losing end the game through
 * GameEnder after the same short delay.
 */
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/trail.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Share of the interval already counted as waited after a coin.
constexpr float kCoinWaitShare = 0.5f;
/// Objects thrown from the right go left and those from the left go right, give or take this much.
constexpr float kThrowInward = 0.5f, kThrowBase = -2, kThrowSpread = 4;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f, kEndAfterSeconds = 0.5f;
constexpr float kExplosionBelow = 0.1f, kSplashZ = 3;
constexpr float kSpeedEasing = 0.25f;
constexpr float kCoinEffectScale = 0.5f;

}  // namespace

// Replaces the header's starting interval: a progress of 0.5 gives 2.5 seconds.
void SwampDefenceController::start() { dropInterval = 3 - MiniGame::GetMiniGameProgress(); }

void SwampDefenceController::update() {
    // Clamped before the comparison, because the last drop may have shrunk the interval below the
    // minimum: 0.5 * 0.97 = 0.485 goes back to 0.5.
    dropInterval = std::max(dropInterval, minDropInterval);
    timer += Time::deltaTime();
    if (timer <= dropInterval) return;
    // The shrinking and the reset come before the drop, because DropSomething() may set the timer
    // again from the new interval.
    dropInterval *= increaseRate;
    timer = 0;
    DropSomething();
}

// Tosses a coin for the kind and tosses again if that kind has already come six times running. The
// loop can't get stuck: each throw clears the other kind's count, so both are never at the limit
// together.
void SwampDefenceController::DropSomething() {
    bool isBomb = false;
    while (true) {
        if (Random::value() < 0.5f) {
            if (bombsInARow >= kMostInARow) continue;
            ++bombsInARow;
            coinsInARow = 0;
            isBomb = true;
        } else {
            if (coinsInARow >= kMostInARow) continue;
            ++coinsInARow;
            bombsInARow = 0;
            // A coin gives the next drop a head start: with an interval of 2 seconds the timer
            // restarts at 1, so only about one more second passes.
            timer = kCoinWaitShare * dropInterval;
        }
        break;
    }
    const float x = 2 * kDropSpreadX * Random::value() - kDropSpreadX;
    Object& thrown = instantiate(isBomb ? bomb : coin, {x, kDropY, kDropZ});
    // The push leans towards the middle. At x = 4 the speed lies between -4 and 0, at x = -4
    // between 0 and 4, and at x = 0 between -2 and 2.
    thrown.get<Rigidbody>().velocity = {-kThrowInward * x + kThrowBase + kThrowSpread * Random::value(), 0};
}

void SwampDefenceBomb::start() { trail_ = object().findInChildren<Trail>(); }

void SwampDefenceBomb::update() {
    time -= Time::deltaTime();
    // Rounded up, so "3" shows until two seconds are left. The text is set only when the number
    // changes, and `shown_` starts at -1 to force the first one.
    const int left = static_cast<int>(std::ceil(time));
    if (left != shown_ && countdownText) countdownText->setText(std::to_string(std::max(left, 0)));
    shown_ = left;

    const float y = object().position().y;
    // A fuse that ends at or below this line does nothing more; the bomb keeps falling until the
    // sinking check removes it.
    if (time <= 0 && y > kExplodesAboveY) {
        explode();
        return;
    }
    if (y < kSinksBelowY) {
        if (splashFX) instantiate(splashFX, {object().position().x, kSplashY, kSplashZ});
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterSplash);
        object().destroy();
        return;
    }
    if (trail_ && !trailColours.empty()) {
        // With 3, 2, 1 and 0 seconds left the stage is 2, 3, 4 and 5. The clamps keep it inside
        // the list for longer fuses, shorter lists and a fuse already past zero.
        const int stage = std::min(5 - left, static_cast<int>(trailColours.size()) - 1);
        trail_->gradient = trailColours[std::max(stage, 0)];
    }
}

void SwampDefenceBomb::explode() {
    if (explosionFX) instantiate(explosionFX, object().position() - Vec3{0, kExplosionBelow, 0});
    if (const Ref<SwampDefenseDuck> duck = scene().find<SwampDefenseDuck>()) duck->Die();
    Camera::main().shake(kShake, kShakeSeconds);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::bomb, 1, 1);
    // Stops scaled time. The duck's death tween still plays because the scene builds it to run in
    // real time.
    Time::timeScale = 0;
    object().destroy();
}

// `duck` must be set before this runs: the look and the animation live on the picture, the
// Rigidbody on this object.
void SwampDefenseDuck::start() {
    body_ = object().get<Rigidbody>();
    look_ = duck->get<AnimationAvatarNoXML>();
    animation_ = duck->get<KV_API::AnimationControl>();
}

void SwampDefenseDuck::update() {
    float target = 0;
    if (GamepadControl::HorizontalTilted())
        target = GamepadControl::Horizontal() * movementSpeed;
    else if (LeftButtonPressed())
        target = -movementSpeed;
    else if (RightButtonPressed())
        target = movementSpeed;
    // Closes a quarter of the gap at each update: from rest towards 5.5 the speed goes 1.375, then
    // about 2.41. The vertical speed is passed through so that gravity still works.
    speed += (target - speed) * kSpeedEasing;
    body_->velocity = {speed, body_->velocity.y};

    const Vec3 scale = duck->localScale();
    if (RightButtonPressed()) {
        // Only the sign of x changes, which mirrors the picture and leaves its height alone.
        duck->setLocalScale({duckScale, scale.y, scale.z});
        animation_->gotoAndPlay("walk_side", 2, /*onlyIfNotPlayingAlready=*/true);
    } else if (LeftButtonPressed()) {
        duck->setLocalScale({-duckScale, scale.y, scale.z});
        animation_->gotoAndPlay("walk_side", 2, /*onlyIfNotPlayingAlready=*/true);
    } else {
        animation_->gotoAndPlay("stand_side", 1, /*onlyIfNotPlayingAlready=*/true);
    }

    // `dead` makes this happen once, as the duck stays below the line on later updates.
    if (object().position().y < SwampDefenceBomb::kSinksBelowY && !dead) {
        dead = true;
        Log::info("duck in the water");
        instantiate(waterSplash, {object().position().x, SwampDefenceBomb::kSplashY, kSplashZ});
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterSplash);
        GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
    }
}

bool SwampDefenseDuck::LeftButtonPressed() const {
    // Neither side counts as pressed while paused, so the duck neither turns nor walks from a key
    // or touch then.
    if (Time::paused()) return false;
    return Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.5f) || GamepadControl::Left();
}

bool SwampDefenseDuck::RightButtonPressed() const {
    if (Time::paused()) return false;
    return Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.5f, 1) || GamepadControl::Right();
}

void SwampDefenseDuck::onCollisionEnter(const Collision& collision) {
    Object& thing = collision.object;
    if (thing.tag != "Coin") return;
    collectCoin(thing, kCoinEffectScale);
}

// Called by an exploding bomb, just before it stops time.
void SwampDefenseDuck::Die() {
    if (deathAnimation) deathAnimation->Play();
    look_->showHurtEyes(true);
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
}

}  // namespace mire
