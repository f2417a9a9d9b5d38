/*
 * Runs the shield game: each frame it counts down to the next throw, raises the launch speed,
 * shortens the pause and turns the shield after the pointer or the stick. A throw begins as a
 * warning icon at the edge of the view, which is handed the template to launch and its velocity.
 * The outcome is settled by two behaviours attached at the start, one on the duck's trigger and
 * one on the solid shield. Both tell a ball from anything else by the object's name.
 */
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_health/farm_health.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/help.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kFarFromOrigin = 20;
constexpr float kStickDeadZone = 0.5f;
constexpr float kFacingSpeed = 2;
constexpr Vec3 kShake{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.1f;
/// Where a strike's spark goes, as a share of the way from the shield to what struck it.
constexpr float kSparkShare = 0.25f;

// Warnings stand this far inside the view, and clear of the frame's two top corners.
constexpr float kEdgeInset = 0.6f, kCornerWidth = 4.9f, kCornerHeight = 2.1f;

/// A point on one of the four edges of the view, each as likely.
Vec2 edgePoint() {
    const Vec2 half = Camera::main().halfSize() - Vec2{kEdgeInset, kEdgeInset};
    // The left and right edges stop 2.1 units short of the top, which keeps icons off the frame's
    // corners.
    const float x = Random::range(-half.x, half.x), y = Random::range(-half.y, half.y - kCornerHeight);
    // On the top edge only the middle is used: a half-width of 7.4 leaves -2.5 to 2.5. In a view
    // too narrow for both corners the stretch shrinks to the point x = 0.
    const float topX = std::max(0.f, half.x - kCornerWidth);
    switch (Random::integer(0, 3)) {
        case 0: return {x, -half.y};
        case 1: return {Random::range(-topX, topX), half.y};
        case 2: return {half.x, y};
        default: return {-half.x, y};
    }
}

}  // namespace

// Aims above 90 and up to 270 mirror the drawing, so 80 and 100 share drawing 2, the second one
// flipped. Exactly 0, 75, 115, 235 and 305 give none, as does anything below 0 or above 360.
std::optional<ShieldView> ShieldView::at(float a) {
    if (a > 0 && a <= 30) return ShieldView{0, false};
    if (a > 30 && a < 75) return ShieldView{1, false};
    if (a > 75 && a < 90) return ShieldView{2, false};
    if (a >= 90 && a < 115) return ShieldView{2, true};
    if (a > 115 && a < 150) return ShieldView{1, true};
    if (a >= 150 && a < 180) return ShieldView{0, true};
    if (a >= 180 && a < 235) return ShieldView{3, true};
    if (a > 235 && a <= 270) return ShieldView{4, true};
    if (a > 270 && a < 305) return ShieldView{4, false};
    if (a > 305 && a <= 360) return ShieldView{3, false};
    return {};
}

void shieldScript::start() {
    timecount = timecreate;
    for (Template& launched : shoot) launched.with<FarmHealth::removeSelf>();
    player->with<playerhit>();
    // The solid shield is the object that gets struck, so it needs its own hold on the spark and
    // the dust; both have to be set before this runs.
    auto& hit = physicShiled->attach<shieldHit>();
    hit.effect = effect;
    hit.poof = poof;
    const float p = MiniGame::GetMiniGameProgress();
    // A progress of 0 starts with 3 seconds between throws, a progress of 1 with 1.5.
    startCreateRate = 3 - 1.5f * p;
    Log::info("{}", p);
}

void shieldScript::update() {
    if (Input::mouseDown(MouseButton::right)) Help::ShowMessage("Help", "Right mouse button pressed");
    // Reads the angle that `aim` set in the frame before, since `aim` comes last.
    showShield();

    timecount -= Time::deltaTime();
    if (timecount <= 0) throwNext();

    // `i` stops at `speedBallMax`, so the curve is read from 0 to 1. With a top speed of 13 and a
    // curve from 0.42 to 1, throws go from 5.46 to 13 units a second.
    i = std::min(speedBallMax, i + speedUpPerSec * Time::deltaTime());
    startBallSpeed = speedBallMax * ballSpeedCurve.evaluate(i / speedBallMax);
    // At 0.011 a second, a pause of 3 seconds takes about 227 seconds to reach the least value of
    // 0.5.
    startCreateRate = std::max(createRateMin, startCreateRate - createRatePerSec * Time::deltaTime());

    faceShield();
    aim();
}

void shieldScript::showShield() {
    const std::optional<ShieldView> view = ShieldView::at(shield->localAngles().z);
    if (!view) return;
    shown = *view;
    shieldSprite->image = direction.at(view->sprite);
    const Vec3 scale = shieldGameObject->localScale();
    // Taking the absolute value first makes the flag set the sign rather than flip it anew each
    // frame.
    shieldGameObject->setLocalScale({std::abs(scale.x) * (view->mirrored ? -1.f : 1.f), scale.y, scale.z});
}

void shieldScript::throwNext() {
    // A `coinrate` of 30 lets 0 to 29 through as coins. The same kind picks the icon and the thing
    // launched, so the warning always matches.
    const Kind kind = Random::integer(0, 99) < coinrate ? coin : ball;
    Object& icon = instantiate(warn[kind]);
    icon.with<balldelay>();
    const Vec2 place = edgePoint();
    icon.setPosition({place, icon.position().z});

    auto& warning = icon.get<WarnIcon>();
    warning.create = shoot[kind];
    // Aims at the pivot at the current speed, fixed now and not at launch. From (6, -8) at speed
    // 10 the velocity is (-6, 8).
    warning.v = (shield->position().xy() - place).normalized() * startBallSpeed;
    // Set last, once the icon knows what to launch and how fast.
    warning.started = true;
    timecount = startCreateRate;
}

void shieldScript::faceShield() {
    const Vec2 gap = shieldGameObject->position().xy() - player->position().xy();
    const auto face = [this](const char* state, Facing facing) {
        anim->gotoAndPlay(state, kFacingSpeed);
        if (facing != ava->duckDirection) ava->ChangeDirection(facing);
    };
    // The longer axis decides. An equal split counts as up or down, and with no gap at all the
    // duck stays as it is.
    if (std::abs(gap.x) > std::abs(gap.y)) {
        face(Animations::mStandSide, gap.x < 0 ? Facing::left : Facing::right);
    } else if (gap.y > 0) {
        face(Animations::mStandBack, Facing::up);
    } else if (gap.y < 0) {
        face(Animations::mStandFront, Facing::down);
    }
}

void shieldScript::aim() {
    const auto turnTo = [this](float degrees) {
        const Vec3 angles = shield->localAngles();
        shield->setLocalAngles({angles.x, angles.y, degrees});
    };
    if (GamepadDetector::gamepadMode) {
        const Vec2 stick{GamepadControl::Horizontal(), GamepadControl::Vertical()};
        // A stick at rest has no useful direction, so the shield holds its last angle until the
        // stick is pushed past one half.
        if (stick.length() > kStickDeadZone) turnTo(stick.angle());
        // Keeps the mouse from turning the shield while a gamepad is in use.
        return;
    }
    turnTo((GetWorldMousePosition(Camera::main()).xy() - shield->position().xy()).angle());
}

void shieldScript::playerhit::onTriggerEnter(Collider& other) {
    Object& thrown = other.object();
    // The name is the only test: whatever else enters the trigger is collected as a coin.
    if (thrown.name == kLaunchedHazard) {
        Log::info("Gamve Over");
        // It hurts: the duck winces and loses a few feathers.
        const Ref<shieldScript> game = scene().find<shieldScript>();
        instantiate(Effects::hitSpark(), thrown.position());
        instantiate(Effects::feathers(game->ava->bodyColour()), object().position());
        game->ava->showHurtEyes(true);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        Camera::main().shake(kShake, kShakeSeconds);
        thrown.destroy();
        Time::timeScale = 0;
        GameEnder::inScene().End();
        // Without this return the ball would go on to be collected as a coin.
        return;
    }
    Log::info("coin");
    collectCoin(thrown, 0.5f);
}

// Nothing is destroyed here, so a throw that strikes the shield stays in play and bounces off.
void shieldScript::shieldHit::onCollisionEnter(const Collision& collision) {
    if (collision.object.name == kLaunchedHazard) {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::dodgeball);
        if (poof) poof->play();
    } else {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::coinBounceMetal);
    }
    const Vec3 own = object().position();
    // A quarter of the way out: with the shield at x = 1.85 and the ball at 2.45 the spark appears
    // at 2.
    const Vec2 place = lerp(own.xy(), collision.object.position().xy(), kSparkShare);
    Object& spark = instantiate(effect);
    spark.setPosition({place, spark.position().z});
    // Half a turn from the shield's own angle, so a shield at 30 degrees gives 210.
    spark.rotated(object().angle() + 180);
    Camera::main().shake(kShake, kShakeSeconds);
}

void shieldScript::balldelay::update() {
    // Measured from the world's origin, where the duck stands, and not from the edge of the view.
    if (object().position().length() > kFarFromOrigin) object().destroy();
}

}  // namespace mire
