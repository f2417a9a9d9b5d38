/*
 * Runs a tower-building game: a block swings above the top of the tower, and a press drops it.
 * What overlaps the block below stays, the rest is cut off and falls, and the next block starts at
 * the remaining width. previousBlock is the top of the tower and currentBlock the one swinging,
 * and both move up one place after a good drop. A miss sets dead, after which update() only
 * watches the duck fall until the round ends.
 */
#include "minigames/mountain_desert_swamp/desert_special/desert_special.h"

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

/// The duck stands this far in front of the tower.
constexpr float kDuckZ = -1;
/// Each frame the duck goes a quarter of the way to the top, and the camera an eighth of the way to the swinging block.
constexpr float kClimbShare = 0.25f, kCameraShare = 0.125f;
/// Below the top by more than this, the duck is still climbing.
constexpr float kClimbingGap = 0.1f;
/// A cut piece narrower than this is not made: a perfect drop leaves nothing over.
constexpr float kThinnestPiece = 0.001f;

// The fall
constexpr float kFallSpeed = 1, kFallGravity = 2, kSpinPerSpeed = -20;
// The delay is the longest the fall can last; a duck that settles or drops below kLowestDuckY ends
// the round sooner.
constexpr float kEndAfterSeconds = 3, kLowestDuckY = -6;
constexpr float kSettledSpin = 2, kSettledSpeed = 1;
/// Fitted to the duck's body about its feet, in its own units.
constexpr Vec2 kDuckBodySize{1.9f, 2.3f}, kDuckBodyOffset{0.05f, 1.15f};
constexpr PhysicsMaterial kDuckMaterial{.friction = 0.5f, .bounciness = 0.3f};

bool pressed() { return Input::mouseDown() || Input::keyDown(Key::space) || GamepadDetector::GamepadButtonPushed(); }

}  // namespace

// The collider holds a block's width, and setWidth() changes the picture along with it so that the
// two agree.
float DesertSpecial::widthOf(const Object& block) { return block.get<BoxCollider>().size().x; }

void DesertSpecial::setWidth(Object& block, float width) {
    block.get<BoxCollider>().setSize({width, kBlockHeight});
    block.child("art").get<Sprite>().size = {width, kBlockHeight};
}

void DesertSpecial::start() { NewBlock(); }

// Needs previousBlock to be in place already, as it gives the new block both its position and its
// width.
void DesertSpecial::NewBlock() {
    currentBlock = instantiate(block, previousBlock->position() + Vec3{0, kBlockHeight, 0});
    setWidth(*currentBlock, widthOf(*previousBlock));
    Object& art = currentBlock->child("art");
    art.with<Animate>(Tween::popIn(0.2f));
    // Colours repeat in order: with 5 courses, a score of 7 picks number 2. The check for an empty
    // list also prevents a division by zero.
    if (!courses.empty()) art.get<Sprite>().color = courses[static_cast<std::size_t>(score) % courses.size()];
    // The rope hangs below "art", and the clamp below the rope, so Drop() removes both by
    // destroying "art/rope".
    art.add("rope", {0, kBlockHeight, 0.1f})
        .with<Sprite>("games/desert_special/rope", Vec2{0.2f, 14}, DrawMode::tiled)
        .add("clamp", {0, 0, -0.05f})
        .with<Sprite>("games/desert_special/clamp");
    // A random starting phase keeps the player from dropping every block to the same rhythm.
    i = Random::range(0, 2 * kPi);
    // Counts blocks as they appear, so the one still swinging is included.
    ++score;
    if (--coinReward <= 0) {
        coinReward = kBlocksPerCoin;
        CoinGUI::inScene().AddCoins(1, previousBlock->position().xy() + Vec2{0, kBlockHeight / 2}, 1);
    }
}

void DesertSpecial::update() {
    if (Time::paused()) return;
    if (dead) {
        watchFall();
        return;
    }
    climb();
    swing();
    // The first frame of play only makes ready, so that whatever closed the card drops nothing.
    if (ready && pressed()) Drop();
    ready = true;
    // Drop() may have just destroyed currentBlock, so dead has to be checked again before its
    // position is read.
    if (!dead) followWithCamera(currentBlock->position().y);
}

void DesertSpecial::climb() {
    Object& bird = duck->object();
    const Vec3 target = previousBlock->position() + Vec3{0, kBlockHeight, 0};
    const Vec3 place = lerp(bird.position(), Vec3{target.x, target.y, kDuckZ}, kClimbShare);
    bird.setPosition(place);
    if (place.y < target.y - kClimbingGap) {
        MakeDuckJump();
    } else if (previousPreviousBlock) {
        if (previousBlock->position().x > previousPreviousBlock->position().x) {
            TurnDuckRight();
        } else {
            TurnDuckLeft();
        }
    }
}

void DesertSpecial::swing() {
    i += kSwingRate * Time::deltaTime();
    const Vec3 place = currentBlock->position();
    // Swings about the top block and not the scene's centre, so a tower that has crept sideways
    // stays in the middle of the swing.
    currentBlock->setPosition({previousBlock->position().x + kSwingReach * std::sin(i), place.y, place.z});
}

void DesertSpecial::followWithCamera(float y) {
    Object& eye = scene().camera().object();
    const Vec3 place = eye.position();
    // Never goes below 0, so the camera stays put until the tower has grown past that height.
    eye.setPosition({place.x, std::max(0.f, lerp(place.y, y, kCameraShare)), place.z});
}

void DesertSpecial::Drop() {
    Levels::IncreaseXP(Levels::Skills::special, kXPPerDrop);
    const float d = currentBlock->position().x - previousBlock->position().x;
    const float w = widthOf(*currentBlock);
    // NewBlock() gave both blocks the same width, so the overlap is w - |d|. Too little of it
    // counts as a miss.
    if (std::abs(d) > w || w - std::abs(d) < kLeastOverlap) {
        fallOff();
        return;
    }
    const float trimmed = w - std::abs(d);
    setWidth(*currentBlock, trimmed);
    const Vec3 place = currentBlock->position();
    // The middle between two equally wide blocks is the centre of their overlap. With a width of 3
    // and d = 0.5, the kept part is 2.5 wide and lies 0.25 to the right.
    currentBlock->setPosition({(place.x + previousBlock->position().x) / 2, place.y, place.z});
    currentBlock->child("art/rope").destroy();
    cutOff(widthOf(*previousBlock) - trimmed, trimmed, d > 0 ? 1 : -1);

    SFX::PlayRandomSoundEffect(SFX::SoundEffect::earthHit, 0.8f, 0.9f + 0.02f * static_cast<float>(score % 10));
    instantiate(Effects::dustPuff(), currentBlock->position()).scaled(0.7f);
    Camera::main().shake({0.05f, 0.08f, 0}, 0.12f);

    // previousPreviousBlock must be set before previousBlock is overwritten, and NewBlock() comes
    // last because it builds on the new top.
    previousPreviousBlock = previousBlock;
    previousBlock = currentBlock;
    NewBlock();
}

void DesertSpecial::cutOff(float overhang, float trimmedWidth, float side) {
    // Without an overhang there is nothing to cut, and no shape of no width is made.
    if (overhang < kThinnestPiece) return;
    const Vec3 kept = currentBlock->position();
    const float d = overhang * side;
    // Sets the piece edge to edge with the kept part. In the example above its centre is 0.25 +
    // 0.25 + 1.25 = 1.75, so it covers 1.5 to 2.
    Object& piece = instantiate(block, {kept.x + d / 2 + side * trimmedWidth / 2, kept.y, kept.z});
    piece.name = "cut piece";
    piece.child("art").get<Sprite>().color = currentBlock->child("art").get<Sprite>().color;
    setWidth(piece, overhang);
    const Vec3 out = piece.position();
    const float reach = out.length();
    // Drifts away from the scene's centre line at up to 1 unit a second: at {3, 4, 0} the speed is
    // 3 / 5 = 0.6. The test for 0 avoids dividing by no distance.
    piece.with<Rigidbody>(BodyOptions{.velocity = {reach > 0 ? out.x / reach : 0, 0}});
}

void DesertSpecial::fallOff() {
    Log::info("dead with height of {}", score);
    Object& bird = duck->object();
    // Until now climb() has placed the duck directly; only here does it get a collider and a body,
    // and physics takes over.
    bird.with<CapsuleCollider>(kDuckBodySize, ColliderOptions{.offset = kDuckBodyOffset, .material = kDuckMaterial});
    const float vx = Random::chance(0.5f) ? kFallSpeed : -kFallSpeed;
    bird.with<Rigidbody>(
        BodyOptions{.gravityScale = kFallGravity, .velocity = {vx, 0}, .angularVelocity = kSpinPerSpeed * vx});
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);

    instantiate(Effects::pop(Color::hex(0xf3e6c8)), currentBlock->position() + Vec3{0, kBlockHeight / 2, -0.5f});
    currentBlock->destroy();
    dead = true;
    // Remembers how far the camera is above the duck, so that watchFall() can follow the fall
    // without a jolt.
    camOffsetY = scene().camera().object().position().y - bird.position().y;
    duck->showHurtEyes(true);
    duck->object().get<AnimationControl>().gotoAndPlay("fall_side");
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::dazed);
}

void DesertSpecial::watchFall() {
    const Object& bird = duck->object();
    const Vec3 eye = scene().camera().object().position();
    scene().camera().object().setPosition({eye.x, std::max(0.f, bird.position().y + camOffsetY), eye.z});
    const Rigidbody& body = bird.get<Rigidbody>();
    // Both spin and speed must be low, since a duck can be nearly still for a moment while
    // tumbling. The starting spin of 20 keeps this from being met at once.
    if (bird.position().y < kLowestDuckY ||
        (std::abs(body.angularVelocity) < kSettledSpin && body.velocity.length() < kSettledSpeed)) {
        GameEnder::inScene().End();
    }
}

void DesertSpecial::TurnDuckLeft() {
    // facing_ is 1 for left, 2 for right and 3 for climbing. climb() asks again every frame, and
    // the early return keeps an unchanged pose from being set anew each time.
    if (std::exchange(facing_, 1) == 1) return;
    duck->object().get<AnimationControl>().setCurrentState(Animations::standSide);
    duck->overworld = false;
    duck->ChangeDirection(Facing::left);
}

void DesertSpecial::TurnDuckRight() {
    if (std::exchange(facing_, 2) == 2) return;
    duck->object().get<AnimationControl>().setCurrentState(Animations::standSide);
    duck->overworld = false;
    duck->ChangeDirection(Facing::right);
}

void DesertSpecial::MakeDuckJump() {
    if (std::exchange(facing_, 3) == 3) return;
    duck->object().get<AnimationControl>().setCurrentState("walk_back");
    duck->overworld = true;
    duck->ChangeDirection(Facing::up);
}

}  // namespace mire
