/*
 * Builds the scene of the pads game: training frame, lowered camera, backdrop, the table of which
 * layers collide, then the game object, the pads, the water and the duck. The `SwampSpeed`
 * behaviour is the meeting point: it receives the tints, the signs and the bomb and coin templates
 * first, and the pads read tints and signs from it, so it must be filled before they are added.
 * One colour index ties a pad's name, cap and sign together. Heights depend on each other too: the
 * duck starts on a pad's resting surface, and the shelf lies just below the water's surface.
 */
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_speed/swamp_speed.h"
#include "shell/backdrop.h"
#include "shell/widgets/theme.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layers besides the two of touched bombs: the pads, the water, the duck, what has touched nothing, and the shelf under
// the water that catches what falls in.
constexpr int kPadLayer = 0, kWaterLayer = 26, kDuckLayer = 27, kFreshLayer = 28, kStopLayer = 29;
constexpr int kTouchedDuck = SwampSpeed::kTouchedDuckLayer, kTouchedStop = SwampSpeed::kTouchedStopLayer;

// Layout
constexpr std::array kPadX{-3.75f, -1.25f, 1.25f, 3.75f};
/// Which colour of `SwampSpeed::colorlist` each pad has, from the left.
constexpr std::array kPadColour{0, 3, 1, 2};
constexpr Vec2 kPadSize{2.3f, 0.5f};
// The shelf is 0.2 below the water's surface, which `addWater` puts at -5.1 + 1.2 / 2 = -4.5.
constexpr float kStopY = -4.7f, kDropHeight = 6.5f;
// The x is that of the second pad from the left and the y is a resting pad's top, so the duck
// begins standing on it.
constexpr Vec3 kDuckStart{-1.25f, SwampSpeed::patmove::kRestY, 0};
/// The view is lowered so that the pads stand well clear of its bottom edge, with room for a duck to sink in sight.
constexpr float kViewY = -1.3f;
// The scale applies to the drawn duck alone, while the radius is in world units: changing one does
// not change the other.
constexpr float kDuckScale = 0.7f, kDuckRadius = 0.42f, kBombRadius = 0.4f;

// Tuning
constexpr float kXPPerSecond = 8;
constexpr float kRunSpeed = 5;

void meetOnly(int layer, LayerMask meets) { Physics::setLayerCollisions(layer, meets); }

// Each pair is listed from both sides, so a change to one mask needs the matching change in the
// other layer's mask.
void setUpLayers() {
    meetOnly(kPadLayer, LayerMask::only(kDuckLayer, kFreshLayer, kTouchedDuck));
    meetOnly(kWaterLayer, LayerMask::only(kDuckLayer));
    // Neither the shelf nor the two touched layers are here: the duck falls past the shelf, and a
    // piece stops pushing it once it has moved to a touched layer.
    meetOnly(kDuckLayer, LayerMask::only(kPadLayer, kWaterLayer, kFreshLayer));
    meetOnly(kStopLayer, LayerMask::only(kFreshLayer, kTouchedStop, kTouchedDuck));
    meetOnly(kFreshLayer, LayerMask::only(kPadLayer, kDuckLayer, kStopLayer, kFreshLayer, kTouchedStop, kTouchedDuck));
    // The pads are left out. A bomb of radius 0.4 on the shelf reaches up to -4.3 + 0.4 = -3.9,
    // above a resting pad's underside at -4.2, so the two would otherwise collide.
    meetOnly(kTouchedStop, LayerMask::only(kStopLayer, kFreshLayer, kTouchedStop, kTouchedDuck));
    meetOnly(kTouchedDuck, LayerMask::only(kPadLayer, kStopLayer, kFreshLayer, kTouchedStop, kTouchedDuck));
}

constexpr PhysicsMaterial kBouncy{.friction = 0.5f, .bounciness = 0.25f};

Template colouredBomb() {
    return {"bomb", [](Object& bomb) {
                bomb.tagged("Bomb").onLayer(kFreshLayer);
                // It slides rather than rolls, so that its countdown stays upright.
                bomb.with<CircleCollider>(kBombRadius)
                    .with<Rigidbody>(BodyOptions{.freezeRotation = true, .material = kBouncy});
                // The z offsets add up through the parents: the badge is at -0.01 and its sign at
                // -0.02, each in front of the shell.
                Object& art = bomb.add("art");
                art.add("shell").with<Sprite>("games/swamp_speed/bomb");
                art.add("badge", {0, -0.02f, -0.01f})
                    .with<Sprite>("games/swamp_speed/badge")
                    .add("sign", {0, 0, -0.01f})
                    .with<Sprite>("games/swamp_speed/star", Vec2{0.34f, 0.34f}, DrawMode::fitted);
                // The text matches the initial value of `SwampSpeed::bomb::countdown`.
                bomb.add("CountdownText", {0, 0.72f, -0.1f}).with<Label>("3.0", outlinedText(0.42f, {1.4f, 0.5f}));
            }};
}

Template droppedCoin() {
    Template coin = coinTemplate();
    // The old build function is moved into the capture before `build` is replaced, so the new one
    // calls the common coin's steps and not itself.
    coin.build = [base = std::move(coin.build)](Object& piece) {
        base(piece);
        piece.onLayer(kFreshLayer).with<CircleCollider>(kCoinRadius).with<Rigidbody>(BodyOptions{.material = kBouncy});
    };
    return coin;
}

void addPads(Scene& scene, const SwampSpeed& game) {
    for (std::size_t pad = 0; pad < kPadX.size(); ++pad) {
        // For the second pad, named "_FFEB04", this gives 3, which is yellow in `colorlist`; its
        // cap and sign then use index 3 as well.
        const auto colour = static_cast<std::size_t>(kPadColour[pad]);
        Object& platform = scene.add(SwampSpeed::kPads[pad], {kPadX[pad], SwampSpeed::patmove::kRestY, 1});
        // Moving the box down by half its height, 0.25, puts its top at the object's own y, so
        // `kRestY` is the height at which the duck stands.
        platform.onLayer(kPadLayer)
            .with<Rigidbody>(BodyType::kinematic)
            .with<BoxCollider>(kPadSize, ColliderOptions{.offset = {0, -kPadSize.y / 2}});
        platform.add("stilts", {0, 0, 0.2f}).with<Sprite>("games/swamp_speed/pad");
        platform.add("cap").with<Sprite>("games/swamp_speed/cap", game.tints[colour]);
        platform.add("plate", {0, -0.42f, -0.05f})
            .with<Sprite>("games/swamp_speed/plate")
            .add("sign", {0, 0, -0.01f})
            .with<Sprite>(game.signs[colour], Vec2{0.42f, 0.42f}, DrawMode::fitted);
    }
}

void addWater(Scene& scene) {
    // A trigger reports the duck but does not hold it up, so it can go on sinking.
    scene.add("deadpat", {0, -5.1f}).onLayer(kWaterLayer).with<BoxCollider>(Vec2{40, 1.2f}, kTrigger);
    scene.add("stop timer", {0, kStopY}).onLayer(kStopLayer).with<EdgeCollider>(std::vector<Vec2>{{-40, 0}, {40, 0}});
}

Rigidbody& addDuck(Scene& scene, SwampSpeed& game) {
    Object& player = scene.add("player", kDuckStart).tagged("Player").onLayer(kDuckLayer);
    auto& body = player.attach<Rigidbody>(BodyOptions{.freezeRotation = true});
    // Raised by its own radius, the circle has its lowest point at the object's origin, which is
    // therefore the duck's feet.
    player.with<CircleCollider>(kDuckRadius,
                                ColliderOptions{.offset = {0, kDuckRadius}, .material = PhysicsMaterial{}});
    game.duck = makeDuck(player.add("look").scaled(kDuckScale), {.state = "stand_side"});
    return body;
}

}  // namespace

void buildSwampSpeed(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond, .touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    Object& eye = scene.camera().object();
    // The camera's own z is kept; only the view's x and y are set.
    eye.setPosition({0, kViewY, eye.position().z});
    addBackdrop(scene, "games/swamp_speed");
    setUpLayers();

    auto& game = scene.add("SwampSpeed").attach<SwampSpeed>();
    // These follow `colorlist`, that is red, green, cyan, yellow, and not the pads' order from
    // left to right.
    game.tints = {Color::hex(0xe5564b), Color::hex(0x7bc74d), Color::hex(0x4cc9d6), Color::hex(0xffd23e)};
    game.signs = {"games/swamp_speed/flame", "games/swamp_speed/leaf", "games/swamp_speed/moon",
                  "games/swamp_speed/star"};
    game.speed = kRunSpeed;
    game.dropHeight = kDropHeight;
    game.masterbomb = colouredBomb();
    game.coin = droppedCoin();

    scene.add("Panel");
    addPads(scene, game);
    addWater(scene);
    game.player = addDuck(scene, game);
}

}  // namespace mire
