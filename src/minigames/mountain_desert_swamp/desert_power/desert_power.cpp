/*
 * Runs a volleyball match in which the ball itself is the referee. Each frame Volleyball pays for
 * time in play, caps the ball's speed, checks whether it has come down and settles bonuses; its
 * collision callbacks only note what happened, and balance() acts on those notes in the next
 * update. Both ducks compute their own rise and fall and move their bodies directly. The
 * opponent's maxSpeed is the one measure of difficulty: it limits its running, gives the level,
 * and through that sets nearly all rewards. A win raises it and restarts the countdown, while a
 * ball lost on the player's side ends the game.
 */
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"

#include <algorithm>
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
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "text/translator.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// These add up to the opponent's maxSpeed, from which level() is read: 0.05 is level 1, a unit of
// progress adds three levels and a win adds one.
constexpr float kFirstSpeed = 0.05f, kSpeedPerProgress = 0.03f, kSpeedPerWin = 0.01f;
constexpr float kServeSpeed = 5;
constexpr int kPointsPerWinAndLevel = 100, kXPPerWinAndLevel = 10, kXPPerSecondAndLevel = 2;
/// A nice shot changes the ball's velocity by more than this and sends it right and up faster than these.
constexpr float kNiceChange = 7, kNiceRight = 3, kNiceUp = 1;
constexpr int kNicePointsPerLevel = 5;
/// Below this change the ball rests on the head; above this height a streak ends.
constexpr float kRestingChange = 2, kBalanceCeiling = -0.7f;
/// 60ths of a second before a streak pays, and of them for each point at each level.
constexpr float kBalanceStart = 50, kBalancePerPoint = 25;
constexpr float kLoudContact = 2;
constexpr float kFadeAfterSeconds = 1, kFadePerSecond = 6;
constexpr float kTilt = 30;
// Duck speeds are stated per 60th of a second, so each step is multiplied by dt * kPerFrame; a
// speed of 0.05 makes 3 units a second.
constexpr float kPerFrame = 60;

/// A beaten opponent walks off past here, and the next one comes in from here.
constexpr float kOffCourtX = 12, kRunAwayY = -3.08f;
constexpr float kWalkSpeed = 2;

void show(Object& sign) {
    sign.setActive(true);
    if (const Ref<Animate> pop = sign.find<Animate>()) pop->Replay();
}

// The tag is shared by both ducks and by the crown on the player's head, so a touch on any of them
// counts as a duck.
bool isDuck(const Object& object) { return object.tag == "Duck"; }

/// "Level 3", in the words of the XP bar beside it.
std::string levelLine(int level) { return Translator::GetTranslation(Word::level) + " " + std::to_string(level); }

// The edges are worked out anew at each call, because the camera's zoom follows the shape of the
// view.
float leftEdge() { return Camera::main().viewportToWorld({0, 0}).x; }
float rightEdge() { return Camera::main().viewportToWorld({1, 0}).x; }
/// Past x = 12, or out of sight where the view is wider than that.
float offCourt() {
    constexpr float kOutOfSight = 1.5f;
    // With the right edge at 9.6 this gives 12; with it at 14 it gives 15.5.
    return std::max(kOffCourtX, rightEdge() + kOutOfSight);
}

void playWalk(AnimationControl& duck, bool walking) {
    if (walking) {
        duck.gotoAndPlay("walk_side", kWalkSpeed, true);
    } else {
        duck.gotoAndPlay("stand_side", 1, true);
    }
}

/// Where a duck at height `y` is after a frame's rise or fall, which ends on the court's ground.
float fallOnCourt(float y, float& yspeed, float dt) {
    y += yspeed * dt * kPerFrame;
    if (y >= Court::kGroundY) return y;
    // Clears the caller's own yspeed, so that a duck at rest does not gather more and more falling
    // speed from gravity.
    yspeed = 0;
    return Court::kGroundY;
}

}  // namespace

Rigidbody& Volleyball::body() const { return object().get<Rigidbody>(); }

// Rounded and not cut off, because the float difference can come out a hair under the whole
// number: 0.06 must give 2, not 1.
int Volleyball::level() const { return static_cast<int>(std::nearbyint((npc->maxSpeed - 0.04f) * 100)); }

void Volleyball::RandomiseNPC() {
    AnimationAvatarNoXML& look = *npc->look;
    look.colourId = Random::integer(0, 19);
    look.hairId = Random::integer(0, 12);
    look.eyeId = Random::integer(1, 12);
    look.eyeHue = Random::value();
    look.UpdateDuck(false);
}

void Volleyball::start() {
    npc->maxSpeed = kSpeedPerProgress * MiniGame::GetMiniGameProgress() + kFirstSpeed;
    startRoutine(Countdown());
    RandomiseNPC();
}

// While gravityScale is 0 the ball hangs at the serve point, and payTime() takes that as a sign
// that play has not begun.
Routine Volleyball::Countdown() {
    body().setPosition(Court::kServe);
    body().velocity = {};
    body().angularVelocity = 0;
    body().gravityScale = 0;
    object().child("look").get<Animate>().Replay();
    // The numbers are child indices as well as the digits shown, so they depend on the order in
    // which the scene adds the signs.
    for (const int shown : {3, 2, 1}) {
        show(countdown->child(shown));
        co_await seconds(1);
        countdown->child(shown).setActive(false);
    }
    show(countdown->child(0));
    SFX::PlaySoundEffectWithID(SFX::SoundEffect::whistle, 0, 0.6f, 1.3f);
    body().velocity = {0, kServeSpeed};
    body().gravityScale = 1;
    // Play is already under way here; this last second only keeps the final sign in view.
    co_await seconds(1);
    countdown->child(0).setActive(false);
}

void Volleyball::update() {
    levelText->setText(levelLine(level()));
    payTime();
    // The ball's body cannot rotate, so only its picture is turned. The angle comes from x, which
    // makes it roll clockwise as it flies right.
    object().child("look").rotated(-100 * object().position().x);
    // Keeps the direction and cuts only the length: with a limit of 12.5, a velocity of {15, 20}
    // becomes {7.5, 10}.
    if (body().velocity.length() > maxSpeed) body().velocity = body().velocity.normalized() * maxSpeed;
    if (object().position().y < Court::kBallLostY) landed();
    scoreText->setText(std::to_string(score));
    balance();
    FadeOutMessage(*niceShotText, niceShotShown_);
    FadeOutMessage(*balanceText, balanceShown_);
}

// Pays about once a second, and only after the serve. At level 4 that is 4 points and 8 XP.
void Volleyball::payTime() {
    if (body().gravityScale <= 0) return;
    timeBonus += Time::deltaTime();
    if (timeBonus <= 1) return;
    timeBonus = 0;
    score += level();
    Levels::IncreaseXP(Levels::Skills::power, static_cast<float>(kXPPerSecondAndLevel * level()));
}

void Volleyball::landed() {
    const Vec2 place = object().position().xy();
    instantiate(Effects::dustPuff(Color::hex(0xf3d9a0)), {place.x, Court::kGroundY - Court::kFeetBelowBody, -1});
    if (place.x > 0) {
        // Read before maxSpeed goes up, since level() is derived from it and the reward is for the
        // opponent just beaten. Level 3 pays 300 points and 30 XP.
        const int beaten = level();
        npc->maxSpeed += kSpeedPerWin;
        // Must come before RandomiseNPC(), so that the duck walking off still wears the beaten
        // opponent's look.
        npc->ChangeNPC();
        score += kPointsPerWinAndLevel * beaten;
        Levels::IncreaseXP(Levels::Skills::power, static_cast<float>(kXPPerWinAndLevel * beaten));
        // The countdown is about to put the ball back at the serve point, and an old trail would
        // stretch across the court.
        trail->clear();
        levelText->setText(levelLine(level()));
        RandomiseNPC();
        // Ends any countdown still running, so that two of them never steer the ball and the signs
        // at once.
        stopAllRoutines();
        startRoutine(Countdown());
        SFX::PlaySoundEffectWithID(SFX::SoundEffect::whistle, 1, 1, 1, 0, false);
        // ChangeNPC() has already moved the opponent off the court, so from x = 12 the confetti
        // appears at 6, on its half.
        instantiate(Effects::confetti(), {npc->object().position().x - 6, Court::kGroundY, -1});
        return;
    }
    Log::info("GAME OVER");
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::earthHit);
    Camera::main().shake({0.1f, 0.1f, 0.1f}, 0.2f);
    GameEnder::inScene().End();
}

void Volleyball::onCollisionEnter(const Collision& collision) {
    if (isDuck(collision.object)) {
        // The crown has a collider but no body of its own, so the body is looked for among the
        // parents too.
        const Ref<Rigidbody> duck = collision.object.findInParents<Rigidbody>();
        const Vec2 duckVelocity = duck ? duck->velocity : Vec2{};
        // relativeVelocity is the duck's velocity less the ball's, so this gives back the ball's.
        // For a duck at {2, 0} and a ball at {-3, -6} it is {5, 6}, and {2, 0} - {5, 6} = {-3,
        // -6}.
        collisionSpeed = duckVelocity - collision.relativeVelocity;
    } else {
        balancing = false;
    }
    const float speed = collision.relativeVelocity.length();
    if (speed > kLoudContact) SFX::PlayRandomSoundEffect(SFX::SoundEffect::dodgeball, std::min(speed / 10, 1.f));
}

void Volleyball::onCollisionStay(const Collision& collision) {
    if (!isDuck(collision.object)) return;
    const Ref<Rigidbody> duck = collision.object.findInParents<Rigidbody>();
    const Vec2 duckVelocity = duck ? duck->velocity : Vec2{};
    // Measured against the duck, so that a ball carried along by a running duck still counts as
    // resting.
    if ((body().velocity - duckVelocity).length() < kRestingChange) balancing = true;
}

void Volleyball::onCollisionExit(const Collision& collision) {
    if (!isDuck(collision.object)) return;
    const Vec2 velocity = body().velocity;
    // Compares the ball after the touch with the ball before it. From {-3, -6} to {4, 5} the
    // change is about 13, and as x and y also pass their limits, the shot is nice.
    const float change = (velocity - collisionSpeed).length();
    Log::info("{}", change);
    if (change > kNiceChange && velocity.x > kNiceRight && velocity.y > kNiceUp) niceShot(change);
    // A tiny hop off the head keeps the streak alive; a real bounce ends it and clears its time.
    balancing = change < kRestingChange;
    if (!balancing) balanceTime = 0;
}

void Volleyball::niceShot(float) {
    const int bonus = kNicePointsPerLevel * level();
    niceShotText->setText(Translator::GetTranslation("niceShot") + " +" + std::to_string(bonus));
    score += bonus;
    // Whole-number division: a bonus of 15 gives 1 XP, and at level 1 a bonus of 5 gives none.
    Levels::IncreaseXP(Levels::Skills::power, static_cast<float>(bonus / 10));
    Log::info("Nice shot");
    instantiate(Effects::hitSpark(), object().position()).scaled(0.6f);
    showBonus(*niceShotText, true);
    niceShotShown_ = Time::time();
}

void Volleyball::balance() {
    // The pending points are held back while the ball rests and join the score only in the first
    // update after balancing has turned false.
    if (!balancing) {
        if (balanceScoreToAdd > 0)
            Levels::IncreaseXP(Levels::Skills::power, static_cast<float>(balanceScoreToAdd / 10));
        score += balanceScoreToAdd;
        balanceScoreToAdd = 0;
    }
    if (balancing) {
        if (object().position().y > kBalanceCeiling) {
            balancing = false;
            balanceTime = 0;
        }
        balanceTime += Time::deltaTime() * kPerFrame;
    }
    // Leaving here keeps balanceScoreToAdd as it is, so a streak that the height check has just
    // ended is still paid in the next update. Clearing done lets the next streak's text pop again.
    if (balanceTime <= kBalanceStart) {
        done = false;
        return;
    }
    // Worked out afresh from the whole streak, not added up. At level 2, a balanceTime of 100
    // gives 2 * 100 / 25 - 1 = 7.
    balanceScoreToAdd = static_cast<int>(std::nearbyint(level() * balanceTime / kBalancePerPoint)) - 1;
    balanceText->setText(Translator::GetTranslation("balanceBonus") + " +" + std::to_string(balanceScoreToAdd));
    showBonus(*balanceText, !done);
    balanceShown_ = Time::time();
    done = true;
}

void Volleyball::showBonus(Label& text, bool bounce) {
    Object& holder = text.object().parent() ? *text.object().parent() : text.object();
    holder.setPosition(object().position() + Vec3{0, 1, -1});
    // Without a bounce the text only keeps up with the ball, which is how a growing balance bonus
    // avoids popping every frame.
    if (!bounce) return;
    holder.rotated(Random::range(-kTilt, kTilt));
    holder.get<Animate>().Replay();
    text.color.a = 1;
}

void Volleyball::FadeOutMessage(Label& message, double shownAt) {
    const float since = static_cast<float>(Time::time() - shownAt) - kFadeAfterSeconds;
    // A tenth of a second into the fade, alpha is 0.4. A message never shown has a time of minus
    // infinity, which clamps to an alpha of 0.
    if (since > 0) message.color.a = std::clamp(1 - kFadePerSecond * since, 0.f, 1.f);
}

void VolleyballPlayer::update() {
    if (Time::paused()) return;
    const float dt = Time::deltaTime();
    const Vec2 place = object().position().xy();
    const bool right =
        Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.25f, 0.5f) || GamepadControl::Horizontal() > 0.1f;
    const bool left =
        Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.25f) || GamepadControl::Horizontal() < -0.1f;
    constexpr float kRunSpeed = 0.8f, kStickSpeed = 0.6f, kEase = 0.25f, kStride = 0.25f;
    targetSpeed = right ? kRunSpeed : left ? -kRunSpeed : 0;
    const bool standing = place.y < Court::kStandingY;
    if (standing) {
        playWalk(*duck, targetSpeed != 0);
    } else {
        duck->gotoAndPlay("stand_side", 1, true);
    }
    // A stick that is pushed only part of the way runs more slowly.
    if (std::abs(GamepadControl::Horizontal()) > 0.25f && !Input::keyHeld(Key::left) && !Input::keyHeld(Key::right)) {
        targetSpeed = GamepadControl::Horizontal() * kStickSpeed;
    }
    // Closes a quarter of the gap at each update: from rest towards 0.8 it goes 0.2, 0.35, 0.4625.
    // With kStride, a full run is 0.2 per 60th of a second, or 12 units a second.
    currentSpeed += (targetSpeed - currentSpeed) * kEase;
    yspeed -= gravity * dt * kPerFrame;

    const bool jump =
        Input::keyDown(Key::up) || TouchControl::TouchDownInRegion(0.5f, 1) || GamepadDetector::GamepadButtonPushed();
    // Gravity has already been taken off above, so the first step up gets the whole of jumpPower.
    // Asking for a standing duck rules out a second jump in the air.
    if (jump && standing) {
        yspeed = jumpPower;
        duck->gotoAndPlay("jump_side", 1);
    }

    // Keeps the duck one unit inside the view's left edge and one unit short of the net.
    const float x = std::clamp(place.x + currentSpeed * kStride * dt * kPerFrame, leftEdge() + 1, -1.f);
    AnimationAvatarNoXML& look = duck->object().get<AnimationAvatarNoXML>();
    if (currentSpeed > 0.01f) look.Face(Facing::right);
    if (currentSpeed < -0.01f) look.Face(Facing::left);
    object().get<Rigidbody>().movePosition({x, fallOnCourt(place.y, yspeed, dt)});
}

// Aims to the right of the ball, so that the hit sends it left, and leads it by a twentieth of its
// speed. For x = 3 and a velocity of -4 this is 3 + 0.25 - 0.2 = 3.05. rightSide has to be up to
// date first.
float VolleyballNPC::FindTargetX() const {
    const float x = ball->position().x;
    const float offset = x > rightSide - 1 ? 0.2f : x < 2 ? 0.1f : x < 4 ? 0.25f : 0.5f;
    return x + offset + ball->get<Rigidbody>().velocity.x / 20;
}

void VolleyballNPC::Jump(float y) {
    // Just above the ground's -3.15, so only a duck that has fully landed takes off.
    if (y < -3.14f) yspeed = jumpPower;
}

void VolleyballNPC::update() {
    if (Time::paused()) return;
    const float dt = Time::deltaTime();
    rightSide = rightEdge();
    const Vec2 place = object().position().xy();
    const Vec2 ballAt = ball->position().xy();
    yspeed -= gravity * dt * kPerFrame;
    constexpr float kWaitX = 4.5f, kJumpBelow = -0.5f;
    if (ballAt.x < 0) {
        targetX = kWaitX;
    } else {
        targetX = FindTargetX();
        if (ballAt.y < kJumpBelow) Jump(place.y);
    }
    // Slows down near the target: at a maxSpeed of 0.05, the limit stops mattering once the gap is
    // under 0.2.
    xspeed = std::clamp((targetX - place.x) * 0.25f, -maxSpeed, maxSpeed);
    const bool standing = place.y < Court::kStandingY;
    float x = place.x;
    // In the air the opponent keeps its x, unless the ball is within a unit of the right edge or
    // beyond it.
    if (standing || ballAt.x > rightSide - 1) x += xspeed * dt * kPerFrame;
    x = std::clamp(x, 1.f, rightSide + 5);
    object().get<Rigidbody>().movePosition({x, fallOnCourt(place.y, yspeed, dt)});
    playWalk(*duck, std::abs(xspeed) > 0.01f && standing);
    look->Face(xspeed < 0.01f ? Facing::left : Facing::right);
}

// The opponent object itself is reused: a lookalike is left behind to walk off, while this one
// jumps out of sight and comes back in through its own update().
void VolleyballNPC::ChangeNPC() {
    const Vec3 place = object().position();
    Object& leaving = scene().add("leaving", {place.x, place.y, -1});
    Object& rig = leaving.add("duck", {0, -Court::kFeetBelowBody}).scaled(Court::kDuckScale);
    makeDuck(rig, {.look = DuckLook(*look), .state = "walk_side"});
    leaving.attach<RunAway>(maxSpeed * kPerFrame);
    object().setPosition({offCourt(), place.y, place.z});
}

void RunAway::start() {
    const Vec3 place = object().position();
    object().setPosition({place.x, kRunAwayY, place.z});
    // Relies on a child named "duck", which ChangeNPC() adds before it attaches this behaviour.
    object().findChild("duck")->get<AnimationControl>().gotoAndPlay("walk_side", kWalkSpeed);
}

void RunAway::update() {
    const Vec3 place = object().position();
    object().setPosition({place.x + speed * Time::deltaTime(), place.y, place.z});
    if (place.x > offCourt()) object().destroy();
}

}  // namespace mire
