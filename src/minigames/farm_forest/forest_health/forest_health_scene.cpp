/*
 * Assembles the catching game's scene: training frame, lowered backdrop, level object and duck.
 * The level gets recipes for its drops and obstacles and makes them itself once it runs. The duck
 * is a fixed body with a mirror child that holds the drawing, the basket and its shadow, so one
 * change of scale turns them together. Walking, the knock-out and the catching are separate
 * behaviours wired to these children by reference.
 */
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_health/forest_health.h"
#include "shell/backdrop.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/effects/self_ending.h"
#include "shell/effects/templates.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout
constexpr Vec3 kDuckFeet{0, -3.55f, 0};
constexpr float kDuckScale = 0.7f;
/// The stage's ground is at -2.5; this brings it down to the duck's feet.
constexpr float kGroundDrop = kDuckFeet.y + 2.5f;
/// From the duck's feet, facing right.
constexpr Vec3 kBasketHold{1.4f, 0.5f, -0.2f};
constexpr Vec2 kBasketMouth{0.95f, 0.35f};
// Measured from the feet: the capsule reaches from 0.05 to 1.55 above them.
constexpr Vec2 kBodySize{1.15f, 1.5f}, kBodyMiddle{0.05f, 0.8f};
// Pegs 2 apart leave 1.6 between their edges, and a spiked ball is 0.72 wide, so it fits through.
constexpr float kPegRadius = 0.2f, kSpikeRadius = 0.36f;
constexpr Vec2 kPlateSize{1.15f, 0.2f};

// Tuning
constexpr float kXPPerSecond = 8;
// Replaces the header's default; 0.11 a frame at 60 frames is 6.6 units a second.
constexpr float kWalkPerFrame = 0.11f, kMarginSize = 0.2f;
constexpr PhysicsMaterial kBouncy{.friction = 0.2f, .bounciness = 0.45f};

Template pegTemplate() {
    return {"peg", [](Object& peg) { peg.with<Sprite>("games/forest_health/peg").with<CircleCollider>(kPegRadius); }};
}

Template plateTemplate() {
    return {"plate",
            [](Object& plate) { plate.with<Sprite>("games/forest_health/plate").with<BoxCollider>(kPlateSize); }};
}

BodyOptions dropBody() {
    // Uses the same constants that FH_Projectile::Reset() restores, so new and reused drops fall
    // alike.
    return {.gravityScale = FH_Projectile::grav, .angularDrag = FH_Projectile::angular_drag, .material = kBouncy};
}

Template fallingCoinTemplate() {
    return coinTemplate()
        .with<CircleCollider>(kCoinRadius)
        .with<Rigidbody>(dropBody())
        .with<FH_Projectile>(FH_ProjectileType::COIN);
}

Template spikeBallTemplate() {
    return {"spike", [](Object& ball) {
                ball.with<Sprite>("games/forest_health/spikeBall").with<CircleCollider>(kSpikeRadius);
                ball.with<Rigidbody>(dropBody()).with<FH_Projectile>(FH_ProjectileType::SPIKES);
                // The trail sits on a child, which is why the code that clears it searches the
                // children.
                ball.add("trail", {0, 0, 0.1f}).with<Trail>(0.2f, 0.45f, Color::hex(0x4a3a5e));
            }};
}

Template whooshTemplate() {
    return {"whoosh", [](Object& whoosh) {
                whoosh.with<Sprite>("games/forest_health/whoosh")
                    .with<Animate>(Tween::once(0.25f).alphaTo(0).scaleTo(1.3f))
                    .with<DestroyAfterDelay>(0.25f);
            }};
}

/// Coins that jump out of the basket, each its own way.
Template coinLossTemplate() {
    return {"lost coins", [](Object& effect) {
                // Five coins fly whatever the catch costs; the number is only for show.
                constexpr std::array<Vec2, 5> kVelocities{{{-4.5f, 14}, {-2, 17}, {0.5f, 15}, {2.5f, 18}, {4.5f, 13}}};
                for (const Vec2 velocity : kVelocities) {
                    effect.add("coin").scaled(0.55f).with<Sprite>("ui/coin").with<ForestHealthCoinFX>(velocity);
                }
            }};
}

void addDuck(Scene& scene) {
    Object& player = scene.add("player", kDuckFeet);
    player.with<CapsuleCollider>(kBodySize, ColliderOptions{.offset = kBodyMiddle});
    // The body stays on the player, outside the mirror, so turning does not move its collider.
    Object& mirror = player.add("mirror");
    Object& look = mirror.add("look").scaled(kDuckScale);
    AnimationAvatarNoXML& duck = makeDuck(look, {.state = "stand_side"});

    Object& holder = mirror.add("basketHolder", kBasketHold);
    // The name matters: each drop looks up "Basket" when it starts, to know where to glide.
    Object& basket = holder.add("Basket");
    basket.add("back", {0, 0, 0.4f}).with<Sprite>("games/forest_health/basketBack");
    basket.add("front", {0, 0, -0.4f}).with<Sprite>("games/forest_health/basketFront");
    basket.with<BoxCollider>(kBasketMouth, kTrigger).with<Bob>(Vec2{0, 0.06f}, Vec2{});
    basket.attach<FH_BasketManager>().coinLossFX = coinLossTemplate();
    // The shadow is beside the holder, not in it, so it stays at foot level while the basket bobs,
    // and FH_Player has to hide it separately.
    Object& shadow = mirror.add("basketShadow", {kBasketHold.x, 0, 0.3f}).scaled(0.8f, 0.5f);
    shadow.with<Sprite>("ui/shadow");

    auto& hit = player.attach<FH_Player>();
    hit.duck = duck;
    hit.hitFX = Effects::hitSpark();
    // The holder is given, not the basket itself, so hiding it takes both drawings and the trigger
    // along.
    hit.basket = holder;
    hit.basketShadow = shadow;
    // Has no event to start it and waits for Play(). It runs in real time because the hit sets the
    // time scale to 0.
    hit.knockOut = look.attach<Animate>(Tween::once(0.45f)
                                            .rotationTo(70, Curve::overshoot())
                                            .yTo(0.5f, {{0, 0}, {0.4f, 2}, {1, 1}})
                                            .inRealTime()
                                            .on(Tween::Events::none));

    auto& walking = player.attach<FH_PlayerMovementController>();
    walking.max_speed = kWalkPerFrame;
    walking.marginSize = kMarginSize;
    walking.duck = look.get<AnimationControl>();
    walking.mirror = mirror;
    walking.whooshFX = whooshTemplate();
    walking.basket = basket.get<Bob>();
}

}  // namespace

void buildForestHealth(Scene& scene) {
    // The two halves match the touch regions that the walking code reads for left and right.
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond, .touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    // Moves the stage by -3.55 + 2.5 = -1.05.
    addBackdrop(scene, "games/forest_health").object().setPosition({0, kGroundDrop, 0});

    auto& level = scene.add("level").attach<FH_LevelController>();
    level.coin = fallingCoinTemplate();
    level.spike_ball = spikeBallTemplate();
    level.peg = pegTemplate();
    level.plate = plateTemplate();

    addDuck(scene);
}

}  // namespace mire
