/*
 * Sets up the raft scene: frame, backdrop, raft, duck, and a dropper that holds the bomb and coin
 * templates. Nothing is thrown from here; the dropper's rules create copies of the templates
 * during play, and every bomb built from one carries its own rules, trail and countdown.
 * Positions, sizes and physics materials are set here, while the behaviours keep their own timing
 * and height limits.
 */
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout: the raft's deck, its half length, and the posts it is tied to.
constexpr float kDeckY = -2.5f, kRaftHalfLength = 4.3f, kRaftDepth = 0.6f, kMooringX = 5.5f, kWaterY = -3.5f;
// The duck's origin is at its feet, so it starts standing on the deck.
constexpr Vec3 kDuckStart{0, kDeckY, 3.5f};
constexpr float kDuckScale = 0.7f;
constexpr Vec2 kDuckBody{0.8f, 1.45f};

// Tuning
constexpr float kXPPerSecond = 10;
constexpr float kWalkingSpeed = 5.5f;
constexpr float kBombMass = 0.8f, kCoinMass = 0.3f;
constexpr PhysicsMaterial kDeck{.friction = 0.5f}, kBombShell{.friction = 0.35f, .bounciness = 0.15f};
// Walking sets the sideways speed directly at each update, so the feet have no friction to work
// against it.
constexpr PhysicsMaterial kDuckFeet{.friction = 0};

constexpr Color kMurk = Color::hex(0x5f9a86);

/// The fuse's trail by stage: cool while it is young, then ever hotter.
std::vector<Gradient> trailColours() {
    // Each gradient keeps one colour and fades its opacity from 0.8 to 0.
    const auto fading = [](std::uint32_t hex) {
        const Color c = Color::hex(hex);
        return Gradient{{0, Color{c.r, c.g, c.b, 0.8f}}, {1, Color{c.r, c.g, c.b, 0}}};
    };
    // Indexed by 5 minus the seconds left, so a three second fuse starts at the third entry. The
    // first two would be reached only with a longer fuse.
    return {fading(0xfff3b0), fading(0xfff3b0), fading(0xffe25a), fading(0xffa63a), fading(0xff5a3a), fading(0xd8244a)};
}

// The empty callback just attaches the rules with their defaults; dressBomb() fills them in.
Template swampBomb() {
    return bombTemplate()
        .with<CircleCollider>(kBombRadius)
        .with<Rigidbody>(BodyOptions{.mass = kBombMass, .freezeRotation = true, .material = kBombShell})
        .with<SwampDefenceBomb>([](SwampDefenceBomb&) {});
}

// Needs the SwampDefenceBomb already on the object, so it must run after swampBomb(). The trail
// has to be a child by the time the bomb starts, since that is when it is looked up, and the "3"
// matches the default fuse.
void dressBomb(Object& bomb) {
    bomb.add("trail", {0, 0, 0.2f}).with<Trail>(0.35f, 0.5f);
    auto& rules = bomb.get<SwampDefenceBomb>();
    rules.countdownText = addLabel(bomb, "countdown", {0, -0.06f, -0.1f}, "3", outlinedText(0.5f, {0.8f, 0.7f}));
    rules.explosionFX = Effects::explosion();
    rules.splashFX = Effects::splash(kMurk);
    rules.trailColours = trailColours();
}

Template bombWithFuse() {
    return {"bomb", [](Object& bomb) {
                swampBomb().build(bomb);
                dressBomb(bomb);
            }};
}

Template thrownCoin() {
    return coinTemplate()
        .with<CircleCollider>(kCoinRadius)
        .with<Rigidbody>(BodyOptions{.mass = kCoinMass, .freezeRotation = true, .material = kDeck});
}

// The collider is shifted down by half its depth so that its top, not its middle, lies at kDeckY.
// It reaches 4.3 to each side, a little beyond the 4 within which drops appear.
void addRaft(Scene& scene) {
    scene.add("raft", {0, kDeckY, 4})
        .with<Sprite>("games/swamp_defence/raft")
        .with<BoxCollider>(Vec2{2 * kRaftHalfLength, kRaftDepth},
                           ColliderOptions{.offset = {0, -kRaftDepth / 2}, .material = kDeck});
    for (const float side : {-1.f, 1.f}) {
        scene.add("mooring", {side * kMooringX, kWaterY + 0.1f, 5}).with<Sprite>([side](Sprite& post) {
            post.image = "games/swamp_defence/mooring";
            post.flipX = side > 0;
        });
    }
}

// The picture is a child of the body, so mirroring it and tipping it over in the death tween leave
// the collider as it is.
SwampDefenseDuck& addDuck(Scene& scene) {
    Object& body = scene.add("player", kDuckStart);
    body.with<Rigidbody>(BodyOptions{.mass = 1, .freezeRotation = true, .material = kDuckFeet});
    // Raised by half its height, which puts the capsule's bottom at the feet.
    body.with<CapsuleCollider>(kDuckBody, ColliderOptions{.offset = {0, kDuckBody.y / 2}});
    Object& picture = body.add("duck").scaled(kDuckScale);
    makeDuck(picture, {.state = "stand_side"});

    auto& duck = body.attach<SwampDefenseDuck>();
    duck.duck = picture;
    duck.duckScale = kDuckScale;
    duck.movementSpeed = kWalkingSpeed;
    duck.waterSplash = Effects::splash(kMurk);
    // Die() plays this tween. It must run in real time because an explosion sets the time scale to
    // 0 right after.
    duck.deathAnimation = picture.attach<Animate>(Tween::once(0.5f)
                                                      .rotationTo(-80, Curve::overshoot())
                                                      .yTo(0.5f, {{0, 0}, {0.4f, 1.6f}, {1, 0.2f}})
                                                      .inRealTime()
                                                      .on(Tween::Events::none));
    return duck;
}

}  // namespace

void buildSwampDefence(Scene& scene) {
    // The touch bands split at 0.5, as do the regions the duck's left and right checks read;
    // change them together.
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond, .touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    addBackdrop(scene, "games/swamp_defence");
    addRaft(scene);
    addDuck(scene);

    // The drop interval isn't set here, since the controller works it out from the player's
    // progress when it starts.
    auto& dropper = scene.add("dropper").attach<SwampDefenceController>();
    dropper.bomb = bombWithFuse();
    dropper.coin = thrownCoin();
}

}  // namespace mire
