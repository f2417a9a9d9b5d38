/*
 * Plays rounds over three lanes: a row of arrows comes down, then spike balls fall in the lanes
 * the arrows stood for, in the same order. update advances the distance, scrolls the background
 * and the coin, moves the player towards the chosen lane, and then lets runTasks take the round a
 * step on. readyToGo, fireBalls and the lists of live objects hold the stage of the round; an
 * arrow or ball is over once its object is destroyed. A ball that touches the duck ends the game.
 */
#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kXPPerUnit = 1 / 1.3f;
constexpr float kArrowStartY = 6, kBallStartY = 6.5f, kUnitsBetweenArrows = 4, kUnitsBetweenBalls = 6;
constexpr float kBallSpeedFactor = 4;
constexpr float kCoinRecycleY = -6, kCoinRiseMin = 12, kCoinRiseSpread = 12;
/// How far the stick must go to change lanes, and come back to allow the next change.
constexpr float kStickPush = 0.5f;
/// A lane is picked at the latest after this many picks of the others.
constexpr int kMostSkips = 5;
constexpr float kCoinEffectScale = 0.75f;
constexpr Vec3 kHitShake{0.15f, 0.15f, 0.15f};
constexpr float kHitShakeSeconds = 0.2f;

}  // namespace

void SwampPowerNew::start() {
    targetPosX = positions[currentPosition].x;
    const float p = MiniGame::GetMiniGameProgress();
    // A progress of 0.5 gives a speed of 6.5 and a length of 1.9, which rounds to 2 arrows.
    speed = 3 * p + 5;
    taskLengthFloat = p + 1.4f;
    taskLength = static_cast<int>(std::nearbyint(taskLengthFloat));
}

void SwampPowerNew::update() {
    if (std::abs(GamepadControl::Horizontal()) < kStickPush) readys = true;

    // distance moves on further down, so this pays for the ground covered in the frame before.
    Levels::IncreaseXP(Levels::Skills::power, (distance - oldDistance) * kXPPerUnit);
    oldDistance = distance;

    const float dt = Time::deltaTime();
    speed = std::min(speed + speedIncreasePerSecond * dt, speedMax);
    taskLengthFloat = std::min(taskLengthFloat + taskLengthIncreasePerSecond * dt, taskLengthMax);
    // Rounded to the nearest, halves to the even one.
    taskLength = static_cast<int>(std::nearbyint(taskLengthFloat));
    distance += speed * dt;
    scroll(speed * dt);

    if (!Time::paused()) {
        if (RightPressed()) ChangePosition(+1);
        if (LeftPressed()) ChangePosition(-1);
        const Vec3 at = player->position();
        // Goes half the remaining way per frame: from 2 units off to 1, then 0.5.
        player->setPosition({at.x + (targetPosX - at.x) / 2, at.y, at.z});
    }
    runTasks();
}

void SwampPowerNew::scroll(float step) {
    Vec3 at = bg->position();
    at.y -= step;
    // The jump is one full repeat, so the picture seems to run on. It is made once per call, so a
    // step must stay shorter than a repeat.
    if (at.y < -kBackgroundRepeat) at.y += kBackgroundRepeat;
    bg->setPosition(at);
    if (scenery) scenery->scroll.y += step;

    at = coin->position();
    at.y -= step;
    if (at.y < kCoinRecycleY) {
        // The same coin is used again: from -6.1 it comes back somewhere between 5.9 and 17.9, so
        // the wait for it varies.
        at.y += kCoinRiseMin + kCoinRiseSpread * Random::value();
        at.x = Random::pick(coinXPositions);
    }
    coin->setPosition(at);
}

void SwampPowerNew::runTasks() {
    if (readyToGo) {
        GenerateNewTask();
    } else if (std::ranges::none_of(currentArrows, [](const Ref<Object>& one) { return static_cast<bool>(one); })) {
        // References to destroyed arrows test as empty. An empty list passes the test too, so
        // fireBalls stays set while the balls come.
        currentArrows.clear();
        fireBalls = true;
    }
    if (!fireBalls) return;
    if (!currentBallPositionsX.empty()) {
        // One ball per 6 units run, taken from the front of the queue to keep the arrows' order.
        if (lastDistanceFired < distance - kUnitsBetweenBalls) {
            CreateNewSpikeBall(currentBallPositionsX.front());
            currentBallPositionsX.pop_front();
            lastDistanceFired = distance;
        }
    } else if (!currentSpikeBalls.empty() &&
               std::ranges::none_of(currentSpikeBalls, [](const Ref<Object>& one) { return static_cast<bool>(one); })) {
        currentSpikeBalls.clear();
        // Reached once the queue is empty and the last ball is gone; the next call makes new
        // arrows.
        readyToGo = true;
        fireBalls = false;
    }
}

void SwampPowerNew::GenerateNewTask() {
    // With three arrows the start heights are 6, 10 and 14, so the first one made comes down
    // first.
    for (int i = 0; i < taskLength; ++i) CreateNewArrow(GetRandomRotation(), static_cast<int>(kUnitsBetweenArrows) * i);
    readyToGo = false;
}

void SwampPowerNew::CreateNewArrow(int rotation, int yOffset) {
    Object& made = instantiate(arrow, {0, yOffset + kArrowStartY, 0}).rotated(static_cast<float>(rotation));
    // The arrow keeps the speed of this moment while the game grows faster. Arrows of one task are
    // made together, so their spacing holds.
    made.get<SwampPowerObject>().speed = speed;
    currentArrows.push_back(made);
    currentBallPositionsX.push_back(rotation == 0 ? kRightLaneX : rotation == -90 ? kCentreLaneX : kLeftLaneX);
}

void SwampPowerNew::CreateNewSpikeBall(float positionX) {
    Object& made = instantiate(spikeBall, {positionX, kBallStartY, 0}).rotated(Random::range(0, 360));
    made.get<SwampPowerObject>().speed = kBallSpeedFactor * speed;
    currentSpikeBalls.push_back(made);
}

int SwampPowerNew::GetRandomRotation() {
    ++timeSinceLeft;
    ++timeSinceRight;
    ++timeSinceCentre;
    // A picked lane starts again at 0. Four picks of other lanes bring it to 4, and the next call
    // raises it to 5 and forces it. If two lanes are due at once, the one tested later waits for
    // another call.
    if (timeSinceLeft >= kMostSkips) {
        timeSinceLeft = 0;
        return -180;
    }
    if (timeSinceRight >= kMostSkips) {
        timeSinceRight = 0;
        return 0;
    }
    if (timeSinceCentre >= kMostSkips) {
        timeSinceCentre = 0;
        return -90;
    }
    switch (Random::integer(0, 2)) {
        case 2: timeSinceCentre = 0; return -90;
        case 1: timeSinceRight = 0; return 0;
        default: timeSinceLeft = 0; return -180;
    }
}

void SwampPowerNew::ChangePosition(int amount) {
    const int last = static_cast<int>(positions.size()) - 1;
    // Guards the two end lanes against steps of one, so amount must be -1 or +1.
    if ((amount < 0 && currentPosition == 0) || (amount > 0 && currentPosition == last)) return;
    currentPosition += amount;
    const Position& lane = positions[currentPosition];
    // Sets just the goal; update glides the player there.
    targetPosX = lane.x;
    const Vec3 scale = player->localScale();
    player->setLocalScale({lane.scale, scale.y, scale.z});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.5f);
}

// The arrow keys drive the axis too. While one is held the stick's turn is taken, as if it had just changed lanes, so
// that one press moves one lane and the axis easing back after it moves none.
bool SwampPowerNew::RightPressed() {
    bool pressed = Input::keyDown(Key::right) || TouchControl::TouchDownInRegion(0.5f, 1) || GamepadControl::R();
    if (Input::keyHeld(Key::right) || Input::keyHeld(Key::left)) readys = false;
    // Taking the push here means that a second call reports nothing until the stick has come back.
    if (readys && GamepadControl::Horizontal() > kStickPush) {
        readys = false;
        pressed = true;
    }
    return pressed;
}

bool SwampPowerNew::LeftPressed() {
    bool pressed = Input::keyDown(Key::left) || TouchControl::TouchDownInRegion(0, 0.5f) || GamepadControl::L();
    if (Input::keyHeld(Key::right) || Input::keyHeld(Key::left)) readys = false;
    if (readys && GamepadControl::Horizontal() < -kStickPush) {
        readys = false;
        pressed = true;
    }
    return pressed;
}

void SwampPowerObject::update() {
    const Vec3 at = object().position();
    object().setPosition({at.x, at.y - speed * Time::deltaTime(), at.z});
    // runTasks waits for this removal before it goes on to the next stage.
    if (at.y < kGoneBelowY) object().destroy();
}

void SwampPowerDuck::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.tag == "Ball") {
        instantiate(Effects::hitSpark(), thing.position());
        Camera::main().shake(kHitShake, kHitShakeSeconds);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        GameEnder::inScene().End();
    } else if (thing.tag == "Coin") {
        CoinGUI::inScene().AddCoins(1, thing.position().xy(), kCoinEffectScale);
        const Vec3 at = thing.position();
        // At this height the next scroll step takes the coin below the limit, and scroll lifts it
        // up to fall again.
        thing.setPosition({Random::pick(coinXPositions), kCoinRecycleY, at.z});
    }
}

}  // namespace mire
