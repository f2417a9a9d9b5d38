/*
 * Builds the mountain power scene: four slabs side by side, a heavy pillar resting on each, a
 * warning sign, and the duck starting just above the second pillar. The builder creates MP_Game
 * first, because the later helpers either fill in its references or store one to it. Nothing is
 * dropped or spawned here; the game object receives the pillars, the warning, a coin template and
 * the difficulty limits to work with.
 */
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The view shows from below the slabs up to where pillars come back from.
constexpr float kViewHalfHeight = 6.9f;
constexpr Vec2 kViewCentre{0, -1.4f};
// Slots lie one slab width (2.4) apart, so the slabs meet edge to edge from -4.8 to 4.8, while the
// 2.3-wide pillars keep a 0.1 gap between neighbours. Change the spacing and the sizes together.
constexpr std::array kSlots{-3.6f, -1.2f, 1.2f, 3.6f};
constexpr Vec2 kSlabSize{2.4f, 0.6f}, kPillarSize{2.3f, 2.2f};
constexpr float kSlabTop = -7.6f;
constexpr Vec3 kDuckStart{-1.2f, -4.8f, -0.5f};
/// The duck's body about its position, which lies a little above its feet.
constexpr Vec2 kDuckSize{0.8f, 1.3f}, kDuckBodyOffset{0, 0.2f}, kDuckFeet{0, -0.45f};
constexpr float kDuckScale = 0.6f;

// Tuning
constexpr float kXPPerSecond = 10;
/// From its first blink to the drop a warning lasts the gap / 4.9, so the gap stops at 2 s, where a person still has
/// 0.4 s to get off the pillar.
constexpr float kFinalTimeGap = 2, kSecondsToHardest = 90;
constexpr std::array kMaxSpeeds{5.5f, 8.f}, kRunForces{1.1f, 1.8f}, kJumpForces{10.5f, 10.f};
constexpr float kDuckGravity = 2, kPillarGravity = 1.4f, kPillarMass = 6;

// Rotation is left free here, unlike on the pillars and the duck, so a coin can roll; the angular
// drag and friction slow it down.
Template fallingCoin() {
    return coinTemplate()
        .with<CircleCollider>(kCoinRadius)
        .with<Rigidbody>(BodyOptions{.angularDrag = 2, .material = PhysicsMaterial{.friction = 0.9f}})
        .with<MP_Coin>();
}

Object& addPillar(Scene& scene, float x) {
    // Positions are centres, so half the height is added: -7.6 + 1.1 = -6.5, which puts the
    // pillar's foot on the slab and its top at -5.4.
    Object& pillar = scene.add("column", {x, kSlabTop + kPillarSize.y / 2}).onLayer(kMPColumnLayer);
    pillar.with<Rigidbody>(BodyOptions{.mass = kPillarMass, .gravityScale = kPillarGravity, .freezeRotation = true})
        .with<BoxCollider>(kPillarSize)
        .add("art")
        .with<Sprite>("games/mountain_power/pillar");
    // The chain above ends on the "art" child, so this goes through `pillar` to land on the object
    // that holds the body and collider.
    pillar.with<MountainPowerObject>();
    return pillar;
}

void addSlab(Scene& scene, float x) {
    scene.add("slab", {x, kSlabTop - kSlabSize.y / 2, 0.5f})
        .onLayer(kMPFloorLayer)
        .with<Sprite>("games/mountain_power/slab")
        .with<BoxCollider>(kSlabSize);
}

// Hands back the sign's behaviour and also stores the flash emitter in the game, so the game must
// already exist.
MP_Warning& addWarning(Scene& scene, MP_Game& game) {
    Object& sign = scene.add("warning", {0, 0, -1}).with<Sprite>("ui/warning");
    game.warningFlash =
        sign.add("flash")
            .with<ParticleEmitter>(ParticleOptions{.images = {"fx/spark", "fx/star"},
                                                   .burst = 14,
                                                   .autoPlay = false,
                                                   .radius = 0.4f,
                                                   .lifetime = {0.3f, 0.55f},
                                                   .speed = {2, 4.5f},
                                                   .size = {0.2f, 0.4f},
                                                   .colors = {Color::hex(0xffd23e), Color::hex(0xe5564b)},
                                                   .drag = 3,
                                                   .faceVelocity = true})
            .get<ParticleEmitter>();
    return sign.attach<MP_Warning>();
}

void addRunner(Scene& scene, MP_Game& game) {
    // The capsule's bottom is 0.45 below this position, at -5.25, so the duck starts 0.15 above
    // the pillar top.
    Object& player = scene.add("player", kDuckStart);
    auto& runner =
        player
            .with<Rigidbody>(BodyOptions{
                .gravityScale = kDuckGravity, .freezeRotation = true, .material = PhysicsMaterial{.friction = 0}})
            .with<CapsuleCollider>(kDuckSize, ColliderOptions{.offset = kDuckBodyOffset})
            .attach<MP_Player>();
    runner.game = game;
    runner.coinGUI = CoinGUI::inScene();
    runner.maxSpeeds = kMaxSpeeds;
    runner.runForces = kRunForces;
    runner.jumpForces = kJumpForces;
    // The drawing hangs from the feet, level with the capsule's bottom, so scaling it keeps the
    // feet in place and leaves the collider alone.
    Object& look = player.add("look", {kDuckFeet, 0}).scaled(kDuckScale);
    runner.look = look;
    makeDuck(look);
    // The animation control is looked up on `look` only after makeDuck has furnished it.
    runner.duck = look.get<AnimationControl>();
    runner.lookScale = kDuckScale;
}

}  // namespace

void buildMountainPower(Scene& scene) {
    addTrainingFrame(scene,
                     {.xpPerSecond = kXPPerSecond, .touchBands = {{0, 0.25f, 180}, {0.25f, 0.5f, 0}, {0.5f, 1, 90}}});
    // Half the height shown: around a centre of -1.4 the view runs from -8.3 to 5.5, just past the
    // slabs' underside at -8.2.
    scene.camera().orthographicSize = kViewHalfHeight;
    scene.camera().object().setPosition({kViewCentre, scene.camera().object().position().z});
    addBackdrop(scene, "games/mountain_power");

    auto& game = scene.add("game").attach<MP_Game>();
    game.gameEnder = GameEnder::inScene();
    game.coin = fallingCoin();
    game.finalTimeGap = kFinalTimeGap;
    game.timeToMaxDifficulty = kSecondsToHardest;
    // A column's index is its slot's index, counted from left to right.
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        addSlab(scene, kSlots.at(i));
        game.columns.at(i) = addPillar(scene, kSlots.at(i));
    }
    game.warning = addWarning(scene, game);
    addRunner(scene, game);
}

}  // namespace mire
