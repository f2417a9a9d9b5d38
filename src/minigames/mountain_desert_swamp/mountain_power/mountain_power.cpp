/*
 * Runs a round in which pillars drop out of a row and fall back from the sky while the duck dodges
 * them. Two routines share the isPlaying flag: one takes a pillar through warning, fall and
 * return, the other lets coins fall. The time since the first cycle sets both the pause between
 * cycles and the duck's speed and strength, which are refreshed at each physics step. The duck
 * finds footing and danger with short rays, and losing clears the flag, which ends both loops.
 */
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "look/animation_control.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kFirstCycleSeconds = 2;
/// A cycle that finds no pillar to drop looks again this much later.
constexpr float kRetrySeconds = 0.5f;
/// The line under the row along which pillars are looked for.
constexpr Vec2 kRowLineStart{-8, -7};
// The line runs level at y -7, from x -8 to x 8.
constexpr float kRowLineLength = 16;
/// Where a dropped pillar is out of sight, the span in which it comes back, and the height it falls from.
constexpr float kGoneBelow = -13, kReturnSpan = 2.8f, kReturnHeight = 10, kStackedReturnGap = 3;
constexpr float kWarningHeight = 5;
/// A pillar that has not dropped out by then is held up by others.
constexpr float kLongestFall = 4;
/// The share of a gap that a warning's blinks last.
constexpr float kWarningShare = 1 / 3.5f;
// Each blink flips the sign, so from hidden it goes on, off, on, off, on. An odd count leaves it
// showing, and Flash has to hide it at the end.
constexpr int kBlinks = 5;

constexpr float kCoinSeconds = 7, kCoinSpan = 4.5f, kCoinHeight = 10, kCoinGoneBelow = -6;

// Applied to the sideways speed once each physics step, even while running: 10 becomes 9, then
// 8.1.
constexpr float kDamping = 0.9f;
// The rays are 2 long but a hit counts only below 1, so a pillar 1.5 away is neither footing nor a
// blow.
constexpr float kFootOffset = 0.3f, kRayLength = 2, kReach = 1;
constexpr float kOutBelow = -6;
constexpr float kRisingTooFast = 0.1f;

// Each threshold is tested on its own. An impact of 8 thuds without shaking; one of 12 thuds, and
// shakes too if the pillar is above y 0. The log looks at the vertical part alone.
constexpr float kLoggedLanding = 15, kShakingLanding = 10, kThuddingLanding = 5;
constexpr Vec3 kLandingShake{0.1f, 0.1f, 0.1f};
constexpr float kLandingShakeSeconds = 0.1f;

bool eitherHeld(Key a, Key b) { return Input::keyHeld(a) || Input::keyHeld(b); }

}  // namespace

void MP_Game::start() {
    // Replaces the default gap with one shortened by progress: 0 gives 4 seconds, 0.5 gives 3. It
    // must be set before GameRoutine starts, which copies it as its first gap.
    initialTimeGap = 4 - 2 * MiniGame::GetMiniGameProgress();
    isPlaying = true;
    startRoutine(GameRoutine());
    startRoutine(DropCoins());
}

// The routines read the flag only at the head of their loops, so ending the run does not by itself
// cut short a cycle under way.
void MP_Game::End() {
    isPlaying = false;
    Log::info("Game Over");
    gameEnder->End();
}

float MP_Game::FractionToHardest() const {
    return startTime ? (Time::sceneTime() - *startTime) / timeToMaxDifficulty : 0;
}

Routine MP_Game::GameRoutine() {
    co_await seconds(kFirstCycleSeconds);
    float gap = initialTimeGap;
    // Difficulty counts from here, after the opening wait, for the pace and for the duck alike.
    startTime = Time::sceneTime();
    while (isPlaying) {
        const std::optional<int> chosen = chooseColumn();
        // The mask limits the ray to the slab layer, so other bodies below the pillar are passed
        // over.
        const RaycastHit floor = chosen ? Physics::raycast(columns.at(*chosen)->position().xy(), {0, -1}, 100,
                                                           LayerMask::only(kMPFloorLayer))
                                        : RaycastHit{};
        if (!floor) {
            // Nothing crosses the line, or the pillar stands on no slab: look again shortly.
            co_await seconds(kRetrySeconds);
            continue;
        }
        Object& column = *columns.at(*chosen);
        const Ref<Object> tile = floor.object();

        warningFlash->play();
        // The slab goes only once the blinking is over, so the warning always comes before the
        // drop.
        co_await warning->Flash(gap * kWarningShare, {column.position().x, 0, 0});
        // Switched off, not destroyed, because the same slab is switched on again after the fall.
        tile->setActive(false);
        const Ref<Object> falling = column;
        fallStarted_ = Time::sceneTime();
        // The reference is tested first because the pillar may cease to exist during the wait. The
        // time limit keeps a wedged pillar from stalling the cycle for good.
        co_await until([this, falling] {
            return !falling || falling->position().y <= kGoneBelow || Time::sceneTime() - fallStarted_ > kLongestFall;
        });

        if (tile) tile->setActive(true);
        if (falling && falling->position().y > kGoneBelow) {
            // It rests on its neighbours, so it stays where it is and the next cycle begins.
            co_await seconds(gap);
            // This skips the update of the gap below, so the pace changes only after a pillar has
            // really come back.
            continue;
        }
        const float randomX = Random::range(-kReturnSpan, kReturnSpan);
        warningFlash->play();
        co_await warning->Flash(gap * kWarningShare, {randomX, kWarningHeight, 0});
        dropBackIn(*chosen, randomX);

        co_await seconds(gap);
        // With an initial gap of 4 and a final one of 1, 30 of the 60 seconds give 2.5.
        gap = lerp(initialTimeGap, finalTimeGap, FractionToHardest());
        Log::info("time gap now {}", gap);
    }
}

std::optional<int> MP_Game::chooseColumn() const {
    const std::vector<RaycastHit> hits = Physics::raycastAll(kRowLineStart, {1, 0}, kRowLineLength);
    if (hits.empty()) return {};
    // As many hits as pillars is taken to mean that the whole row is standing, so an index can be
    // drawn directly. Otherwise one of the hits is drawn and matched to its pillar.
    if (hits.size() == columns.size()) return Random::integer(0, static_cast<int>(columns.size()) - 1);
    const Object& picked = Random::pick(hits).object();
    for (int i = static_cast<int>(columns.size()) - 1; i >= 0; --i) {
        if (columns.at(static_cast<std::size_t>(i)).get() == &picked) return i;
    }
    // Reached when the drawn hit is none of the pillars, as the line is cast without a layer mask;
    // the first pillar then serves.
    return 0;
}

void MP_Game::dropBackIn(int chosen, float x) {
    // Depths are levelled first, so that only the pillars moved below end up at -0.01.
    for (const Ref<Object>& column : columns) column->setLocalPosition({column->localPosition().xy(), 0});
    // Whatever fell with the chosen pillar comes back above it, so that the row never runs out.
    float height = kReturnHeight;
    // The chosen pillar returns at 10. Others found below -13 follow in index order at 13, 16 and
    // so on, spaced so that they do not start inside one another.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Object& column = *columns.at(i);
        const bool isChosen = static_cast<int>(i) == chosen;
        if (!isChosen && column.position().y > kGoneBelow) continue;
        // Without this the pillar would re-enter with the speed gathered in its fall.
        column.get<Rigidbody>().velocity = {};
        column.setPosition({isChosen ? x : Random::range(-kReturnSpan, kReturnSpan),
                            isChosen ? kReturnHeight : (height += kStackedReturnGap), -0.01f});
    }
}

Routine MP_Game::DropCoins() {
    while (isPlaying) {
        // The first coin falls at once, without the pillars' opening wait.
        instantiate(coin, {Random::range(-kCoinSpan, kCoinSpan), kCoinHeight, -0.01f});
        co_await seconds(kCoinSeconds);
    }
}

// Relies on the sign being hidden beforehand, as awake and every earlier call leave it. The five
// steps take 5/7 of the duration: 3.5 seconds would blink for 2.5.
Routine MP_Warning::Flash(float duration, Vec3 position) {
    object().setPosition(position);
    for (int i = 0; i < kBlinks; ++i) {
        sr->setEnabled(!sr->enabled());
        if (sr->enabled()) SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel, 0.5f, 1.4f);
        co_await seconds(duration / 7);
    }
    sr->setEnabled(false);
}

void MP_Warning::awake() {
    sr = object().get<Sprite>();
    sr->setEnabled(false);
}

void MP_Player::awake() { rigidbody = object().get<Rigidbody>(); }

void MP_Player::AdjustParameters() {
    // Clamped because the fraction keeps rising past 1 in a long run, which must not push the duck
    // beyond its full-difficulty values.
    const float f = clamp01(game->FractionToHardest());
    maxSpeed = lerp(maxSpeeds[0], maxSpeeds[1], f);
    runForce = lerp(runForces[0], runForces[1], f);
    jumpForce = lerp(jumpForces[0], jumpForces[1], f);
}

void MP_Player::fixedUpdate() {
    AdjustParameters();
    const bool left = Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.25f) || GamepadControl::Left();
    const bool right =
        Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.25f, 0.5f) || GamepadControl::Right();
    const bool jump = eitherHeld(Key::up, Key::space) || TouchControl::TouchDownInRegion(0.5f, 1) ||
                      GamepadDetector::GamepadButtonIsDown();

    const auto run = [&](float direction) {
        Move(GamepadControl::HorizontalTilted() ? GamepadControl::Horizontal() : direction);
        duck->gotoAndPlay("walk_side", 2, true);
        look->setLocalScale({direction * lookScale, lookScale, 1});
    };
    // Left wins when both directions are held.
    if (left) {
        run(-1);
    } else if (right) {
        run(1);
    } else {
        duck->gotoAndPlay("stand_side", 1, true);
    }
    // Comes after the running branch to override its walk, so the legs do not run in the air.
    if (!IsTouchingGround()) duck->gotoAndPlay("stand_side", 1, true);
    if (jump) Jump();

    rigidbody->velocity.x *= kDamping;
    // Losing clears the flag through End, so the blow, feathers and sound are not repeated at the
    // next step.
    if (MP_Game::isPlaying && (HasColumnHitHead() || CheckOffScreen())) lose();
}

void MP_Player::lose() {
    auto& avatar = look->get<AnimationAvatarNoXML>();
    avatar.showHurtEyes(true);
    instantiate(Effects::feathers(avatar.bodyColour()), object().position());
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
    Camera::main().shake(kLandingShake * 2, kLandingShakeSeconds * 2);
    game->End();
}

void MP_Player::Move(float direction) {
    const Vec2 velocity = rigidbody->velocity;
    // The limit only withholds further pushes in the direction of travel; braking against a faster
    // slide still works.
    if ((direction > 0 && velocity.x < maxSpeed) || (direction < 0 && velocity.x > -maxSpeed)) {
        rigidbody->addImpulse({runForce * direction, 0});
    }
}

void MP_Player::Jump() {
    // The ground stays within reach for a moment after take-off. With the key held, the test on
    // upward speed stops further impulses from piling up then.
    if (rigidbody->velocity.y > kRisingTooFast || !IsTouchingGround()) return;
    rigidbody->addImpulse({0, jumpForce});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.4f, 1.3f);
}

bool MP_Player::IsTouchingGround() const {
    const Vec2 at = object().position().xy();
    const LayerMask ground = LayerMask::only(kMPColumnLayer);
    const RaycastHit right = Physics::raycast(at + Vec2{kFootOffset, 0}, {0, -1}, kRayLength, ground);
    const RaycastHit used = right ? right : Physics::raycast(at - Vec2{kFootOffset, 0}, {0, -1}, kRayLength, ground);
    return used && used.distance < kReach;
}

bool MP_Player::HasColumnHitHead() const {
    // No speed is checked, so a resting pillar this close overhead ends the run just as a falling
    // one does.
    const RaycastHit hit =
        Physics::raycast(object().position().xy(), {0, 1}, kRayLength, LayerMask::only(kMPColumnLayer));
    return hit && hit.distance < kReach;
}

bool MP_Player::CheckOffScreen() const { return object().position().y < kOutBelow; }

void MP_Player::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object;
    // A coin already marked for removal can still report a contact, and must not pay twice.
    if (other.tag != "Coin" || other.isDoomed()) return;
    coinGUI->AddCoins(1, other.position().xy(), 0.75f);
    other.destroy();
}

void MP_Coin::update() {
    if (object().position().y < kCoinGoneBelow) object().destroy();
}

// The drawing takes the depth, so that the body is never moved for it.
void MountainPowerObject::update() { object().child("art").setLocalPosition({0, 0, object().position().y / -50}); }

void MountainPowerObject::onCollisionEnter(const Collision& collision) {
    const Vec2 relative = collision.relativeVelocity;
    if (std::abs(relative.y) > kLoggedLanding) Log::info("pillar landed at {}", relative.y);
    if (relative.length() > kShakingLanding && object().position().y > 0) {
        Camera::main().shake(kLandingShake, kLandingShakeSeconds);
    }
    if (relative.length() > kThuddingLanding && collision.object.tag != "Coin" && collision.object.name != "player") {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::earthHit, 0.6f);
        instantiate(Effects::dustPuff(Color::hex(0xeef4fb)), {collision.point, -1});
    }
}

}  // namespace mire
