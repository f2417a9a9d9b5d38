/*
 * Builds the desert health scene from a training frame, a backdrop, a sloping mesa and a player
 * whose duck stands in the mesa's middle. Bombs and coins are only described here, as templates
 * that take the common piece and add physics, a DHObject and a trail. addDuck hands those
 * templates to DHduck together with the duck's art, its hurt animation and two sand emitters,
 * which is how the scene and the game's rules are joined.
 */
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/desert_health/desert_health.h"
#include "shell/backdrop.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The duck's middle is the origin, where the swiping zone is centred.
constexpr float kMesaTopY = -1.25f;
/// The top of the mesa dips gently from its rims to the duck's feet, so that what lands on it slides in.
constexpr float kRimX = 3.3f, kRimRise = 0.3f, kFlatX = 0.5f;
constexpr float kDuckScale = 0.75f;
/// What touches this capsule about the duck's belly has reached it.
constexpr Vec2 kBellySize{0.46f, 1.5f}, kBellyOffset{0, -0.45f};
constexpr float kPieceScale = 0.75f;

// Tuning
constexpr float kXPPerSecond = 12;
/// Bombs and coins slide rather than roll, and the air holds them back to a walking pace along the mesa.
constexpr PhysicsMaterial kSand{.friction = 0.05f, .bounciness = 0.15f};
constexpr float kAirDrag = 1;

BodyOptions pieceBody() { return {.drag = kAirDrag, .freezeRotation = true, .material = kSand}; }

// Wraps the common build function instead of replacing it: the old one is moved into the closure
// as base before the new one takes its place. base runs first, so that scale, collider and body go
// onto a finished bomb.
Template bomb() {
    Template piece = bombTemplate();
    piece.build = [base = std::move(piece.build)](Object& bomb) {
        base(bomb);
        bomb.scaled(kPieceScale).with<CircleCollider>(kBombRadius).with<Rigidbody>(pieceBody()).with<DHObject>();
        bomb.add("trail", {0, 0, 0.1f}).with<Trail>(0.2f, 0.5f, Color::hex(0x5b4a6e));
    };
    return piece;
}

Template coin() {
    Template piece = coinTemplate();
    piece.build = [base = std::move(piece.build)](Object& coin) {
        base(coin);
        coin.scaled(kPieceScale).with<CircleCollider>(kCoinRadius).with<Rigidbody>(pieceBody()).with<DHObject>();
        coin.add("trail", {0, 0, 0.1f}).with<Trail>(0.2f, 0.45f, Color::hex(0xffd23e));
    };
    return piece;
}

void addMesa(Scene& scene) {
    // Each slope rises 0.3 over 2.8 units, a gradient of about 0.107. That is more than a friction
    // of 0.05 can hold, so a piece that stops on a slope slides inwards again; a much rougher
    // kSand would let it lie.
    scene.add("mesa", {0, kMesaTopY, 3})
        .with<Sprite>("games/desert_health/mesa")
        .with<EdgeCollider>(std::vector<Vec2>{{-kRimX, kRimRise}, {-kFlatX, 0}, {kFlatX, 0}, {kRimX, kRimRise}},
                            ColliderOptions{.material = kSand});
}

/// A puff of sand thrown the way of a flick.
Ref<ParticleEmitter> addSwish(Object& parent, const std::string& name, float direction) {
    // Only the sign of direction counts: it picks the side of the duck and the angle, 0 for right
    // and 180 for left. With autoPlay off, nothing is thrown until the emitter is played.
    return parent.add(name, {0.6f * (direction > 0 ? 1 : -1), 0.1f, -0.5f})
        .attach<ParticleEmitter>(ParticleOptions{.images = {"fx/streamer", "fx/dust"},
                                                 .burst = 10,
                                                 .autoPlay = false,
                                                 .box = {0.3f, 1.2f},
                                                 .direction = direction > 0 ? 0.f : 180.f,
                                                 .spread = 30,
                                                 .lifetime = {0.25f, 0.45f},
                                                 .speed = {5, 9},
                                                 .size = {0.25f, 0.5f},
                                                 .colors = {Color::hex(0xfff0cc), Color::hex(0xf7c98a)},
                                                 .drag = 4,
                                                 .faceVelocity = true});
}

DHduck& addDuck(Scene& scene) {
    // The body is fixed, so no hit moves the duck. The capsule reaches from y -1.2 to 0.3 and so
    // ends just above the mesa's top at -1.25.
    Object& player = scene.add("player")
                         .with<Rigidbody>(BodyType::fixed)
                         .with<CapsuleCollider>(kBellySize, ColliderOptions{.offset = kBellyOffset});
    auto& game = player.attach<DHduck>();
    Object& duck = player.add("duck", {0, kMesaTopY, 0}).scaled(kDuckScale);
    game.duck = makeDuck(duck, {.facing = Facing::down, .clips = "desert_health"});
    // The squash ends at 0.75 * 0.8 = 0.6, a share of kDuckScale, so it stays in proportion if the
    // duck's size changes. No event starts it; it waits to be replayed through game.hurt.
    game.hurt = duck.attach<Animate>(Tween::once(0.4f)
                                         .scaleTo(kDuckScale * 0.8f, Curve::overshoot())
                                         .rotationTo(-12, Curve::overshoot())
                                         .inRealTime()
                                         .on(Tween::Events::none));
    game.swipeLeft = addSwish(player, "swipeLeft", -1);
    game.swipeRight = addSwish(player, "swipeRight", 1);
    game.bomb = bomb();
    game.coin = coin();
    return game;
}

}  // namespace

void buildDesertHealth(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "games/desert_health");
    addMesa(scene);
    addDuck(scene);
}

}  // namespace mire
