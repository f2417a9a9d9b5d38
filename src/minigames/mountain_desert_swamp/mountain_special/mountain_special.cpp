#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kIgnoredSeconds = 0.5f;
constexpr float kLowestY = -6;
constexpr float kTakeOffLift = 0.2f;
constexpr int kLandingDelaySteps = 5;
constexpr float kLeastCharge = 0.2f, kLeanPerCharge = 30;
constexpr float kXPPerUnit = 4, kLeastGain = 0.1f;
constexpr float kTargetAhead = 2, kTargetReach = 999;
constexpr float kDifficultyPerSection = 0.1f;
constexpr float kRemoveBehind = 40;
constexpr int kMostDraws = 100;
constexpr Color kSnow = Color::hex(0xeef4fb);
/// The mark lies on the ledge's top, just under its marker.
constexpr Vec2 kMarkOffset{0, -0.03f};

}  // namespace

void JumpPoint::awake() {
    object().onLayer(kLayer);
    if (const Ref<Sprite> sprite = object().find<Sprite>()) sprite->setEnabled(false);
}

void MountainJump::awake() { object().onLayer(kLayer); }

void MountainJump::start() {
    difficulty = 0.2f + 0.2f * MiniGame::GetMiniGameProgress();
    for (int i = 0; i < lineLength; ++i) {
        const float share = static_cast<float>(i) / lineLength;
        Object& dot = instantiate(lineDot, object().position());
        ExtensionMethods::SetAlpha(dot.get<Sprite>(), 1 - share);
        dot.scaled(0.5f - 0.5f * share);
        dot.setActive(false);
        dots.push_back(dot);
    }
    FindNewTarget();
    oldPosX = object().position().x;
}

void MountainJump::FindNewTarget() {
    const float x = object().position().x;
    Ref<JumpPoint> nearest;
    for (const Ref<JumpPoint>& point : scene().findAll<JumpPoint>()) {
        const float ahead = point->object().position().x - x;
        if (ahead <= kTargetAhead || ahead >= kTargetReach) continue;
        if (!nearest || point->object().position().x < nearest->object().position().x) nearest = point;
    }
    if (nearest) currentTarget = nearest;
}

bool MountainJump::charging() const {
    return Input::mouseHeld() || GamepadDetector::GamepadButtonIsDown() || GamepadControl::A();
}

void MountainJump::update() {
    if (time >= kIgnoredSeconds && (Input::mouseUp() || GamepadControl::AUp())) mouseButtonUp = true;
}

void MountainJump::fixedUpdate() {
    const float dt = Time::deltaTime();
    time += dt;
    if (time < kIgnoredSeconds) return;

    const float x = object().position().x;
    if (3 * (x - oldPosX) > kLeastGain && !jumped) {
        Levels::IncreaseXP(Levels::Skills::special, kXPPerUnit * (x - oldPosX));
        oldPosX = x;
    }
    if (object().position().y < kLowestY && !dead) {
        dead = true;
        Log::info("dead");
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::menuWhoosh);
        duck->showHurtEyes(true);
        instantiate(Effects::dustPuff(kSnow), {object().position().x, kLowestY + 1.6f, -2}).scaled(1.6f);
        GameEnder::inScene().End();
    }
    --jumpDelay;
    if (!dead) duck->showHurtEyes(false);

    if (!jumped) {
        if (mouseButtonUp) {
            jump();
        } else if (charging()) {
            charge(dt);
        } else if (rb2d->type == BodyType::kinematic) {
            // Both ways: a duck that lands while still rising, leant back, straightens up too.
            inside->rotated(deltaAngle(0, inside->localAngles().z) / 2);
        }
    }
    const bool showDots = !jumped && charging();
    for (const Ref<Object>& dot : dots) dot->setActive(showDots);
    if (jumped) {
        inside->rotated(rb2d->velocity.y * jumpRotationCoefficient);
        if (rb2d->velocity.y < 0) moves->setCurrentState("fall_side");
        unstick();
        return;
    }
    placeDots();
}

// A duck in flight that has come to a stop without landing, caught on an edge, would wait for ever: it is pushed back
// off it, onto the ledge or into the drop.
void MountainJump::unstick() {
    constexpr Vec2 kPushOff{-1.5f, -1.5f};
    constexpr float kStillSpeed = 0.05f;
    constexpr int kStillSteps = 30;
    stillSteps_ = rb2d->velocity.length() < kStillSpeed ? stillSteps_ + 1 : 0;
    if (stillSteps_ < kStillSteps) return;
    stillSteps_ = 0;
    rb2d->velocity = kPushOff;
}

void MountainJump::jump() {
    mouseButtonUp = false;
    jumped = true;
    jumpDelay = kLandingDelaySteps;
    const Vec2 lifted = rb2d->position() + Vec2{0, kTakeOffLift};
    object().setPosition({lifted, object().position().z});
    rb2d->setPosition(lifted);
    rb2d->type = BodyType::dynamic;
    rb2d->velocity = jumpSpeed * Camera::main().orthographicSize * scalar * jumpScale;
    jumpRotationCoefficient = (kLeastCharge - jumpScale) * kLeanPerCharge / rb2d->velocity.y;
    jumpScale = kLeastCharge;
    moves->gotoAndPlay("jump_side");
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.7f, Random::range(0.9f, 1.1f));
}

void MountainJump::charge(float dt) {
    duck->showHurtEyes(true);
    jumpScale = std::min(1.f, jumpScale + dt * difficulty);
    inside->rotated((kLeastCharge - jumpScale) * kLeanPerCharge);
    moves->setCurrentState("crouch");
}

// Each dot is one more 1 / (ortho size x scalar) of a second into the flight, and `gravity` is the world's pull times
// the square of that step. Dot by dot, a pull that is added after each move leaves the dots short of a body that
// physics moves in steps of its own, by a little more in every step; so the first move carries that much more of the
// pull. The flight begins a lift above the duck.
void MountainJump::placeDots() {
    const float dotSeconds = 1 / (Camera::main().orthographicSize * scalar);
    const float lead = (1 + Time::kFixedDeltaTime / dotSeconds) / 2;
    Vec2 v = jumpSpeed * jumpScale + gravity * gravityScale * lead;
    Vec2 q = object().position().xy() + Vec2{0, kTakeOffLift};
    for (const Ref<Object>& dot : dots) {
        q = q + v;
        v = v + gravity * gravityScale;
        dot->setPosition({q, dot->position().z});
    }
}

void MountainJump::onCollisionEnter(const Collision& collision) { tryLanding(collision); }

// A duck that comes to rest where its first touch found no ground beneath it would stay in flight for ever.
void MountainJump::onCollisionStay(const Collision& collision) { tryLanding(collision); }

// Only a touch from below is a landing: a duck that bumps its head on a slab would otherwise stop in mid-air.
void MountainJump::tryLanding(const Collision& collision) {
    constexpr float kLeastUpward = 0.3f;
    if (!jumped || jumpDelay >= 0 || collision.normal.y < kLeastUpward) return;
    const Vec2 at = object().position().xy();
    const RaycastHit hit = Physics::linecast(at - Vec2{0, 1}, at - Vec2{0, 2}, LayerMask::except(kLayer));
    if (hit) {
        jumped = false;
        rb2d->type = BodyType::kinematic;
        rb2d->velocity = {};
        moves->gotoAndPlay("land_side");
        instantiate(Effects::dustPuff(kSnow), {hit.point, object().position().z - 0.1f}).scaled(0.6f);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::dig, 0.6f, Random::range(1.1f, 1.3f));
        const Ref<JumpPoint> point = hit.object().find<JumpPoint>();
        if (hit.object().layer() == JumpPoint::kLayer && point && point == currentTarget) {
            Log::info("perfect jump!");
            CoinGUI::inScene().AddCoins(1, {hit.object().position().x, hit.point.y}, 0.75f);
        }
    }
    FindNewTarget();
}

void MountainJump::onTriggerEnter(Collider& other) {
    other.object().setActive(false);
    CoinGUI::inScene().AddCoins(1, other.object().position().xy(), 0.75f);
    Log::info("coin+");
}

void MountainJumpCamera::update() {
    if (Time::paused() || !mountainJump || !mountainJump->currentTarget) return;
    targetPosition.x = (mountainJump->object().position().x + mountainJump->currentTarget->object().position().x) / 2;
    Vec3 velocity3{velocity, 0};
    const Vec3 here = object().position();
    const Vec3 moved = smoothDamp(here, Vec3{targetPosition, here.z}, velocity3, smoothTime, Time::deltaTime());
    velocity = velocity3.xy();
    object().setPosition({moved.x, moved.y, -10});
}

void TargetMark::lateUpdate() {
    const Ref<JumpPoint> target = duck->currentTarget;
    if (target == shown_) return;
    shown_ = target;
    picture->setActive(false);
    if (!target) return;
    const Object& point = target->object();
    const float width = point.get<BoxCollider>().size().x;
    object().setPosition({point.position().xy() + kMarkOffset, object().position().z});
    object().setLocalScale({width / pictureWidth, 1, 1});
    picture->setActive(true);
}

const Template& MountainJumpLevelGenerate::GetRandomLevel() {
    const int count = static_cast<int>(levelSections.size());
    int index = Random::integer(0, count - 1);
    for (int draws = 1; index == lastOnePicked && draws < kMostDraws; ++draws) index = Random::integer(0, count - 1);
    lastOnePicked = index;
    return levelSections[index];
}

void MountainJumpLevelGenerate::start() {
    addSection();
    Ref<JumpPoint> first;
    for (const Ref<JumpPoint>& point : currentSections.front()->findAllInChildren<JumpPoint>()) {
        if (!first || point->object().position().x < first->object().position().x) first = point;
    }
    if (first && duck) duck->object().setPosition(first->object().position() + Vec3{0, startHeight, -0.9f});
}

void MountainJumpLevelGenerate::update() {
    const float cameraX = Camera::main().object().position().x;
    if (cameraX > sectionsAdded * kSectionWidth - 10 + kFirstX) {
        addSection();
        duck->difficulty = std::min(1.f, duck->difficulty + kDifficultyPerSection);
    }
    if (!currentSections.empty() && currentSections.front()->position().x < cameraX - kRemoveBehind) {
        currentSections.front()->destroy();
        currentSections.pop_front();
    }
}

void MountainJumpLevelGenerate::addSection() {
    currentSections.push_back(instantiate(GetRandomLevel(), {sectionsAdded * kSectionWidth + kFirstX, 0}));
    ++sectionsAdded;
}

}  // namespace mire
