#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The duck bounces at x = 0 with its feet from 1.5 below the bed's rest to 4.5 above the middle of the view.
constexpr Vec2 kViewCentre{0, 1};
constexpr float kGround = -3.18f, kBedRest = -0.13f;
constexpr float kFrameRingHeight = 3.05f, kBedDepth = 1;
constexpr Vec2 kBedHalfWidth{1.96f, 0};
constexpr float kDuckScale = 0.55f;
/// The helmet's collider, and the body's, about the duck's feet.
constexpr Vec2 kHelmetCentre{0, 1}, kBodyCentre{0, 0.36f}, kBodySize{0.75f, 0.6f};
constexpr float kHelmetRadius = 0.55f, kRockRadius = 0.3f;
/// The turrets of the left side, counted from the lowest; the right side mirrors them.
/// Every turret points at the middle of the bounce, so that a shot meets the duck only if it comes at the right moment.
constexpr Vec2 kAimedAt{0, 2};
constexpr std::array<Vec2, 4> kTurrets{Vec2{-3.8f, -2.5f}, {-6, -1.3f}, {-6, 1.2f}, {-4.6f, 3.3f}};

// Tuning
constexpr float kShotSpeed = 4;

Template rockTemplate() {
    return {"rock", [](Object& rock) {
                rock.with<Sprite>("games/mountain_defence/rock")
                    .with<CircleCollider>(kRockRadius)
                    .with<Rigidbody>(BodyOptions{.gravityScale = 0, .angularVelocity = 240});
                rock.add("trail", {0, 0, 0.1f}).with<Trail>(0.22f, 0.4f, Color::hex(0xb9c6dc));
            }};
}

Template flyingCoinTemplate() {
    return coinTemplate().with<CircleCollider>(kCoinRadius).with<Rigidbody>(BodyOptions{.gravityScale = 0});
}

void addTurret(Scene& scene, int number, Vec2 place) {
    const float perch = place.y - kGround + 0.3f;
    scene.add("perch", {place - Vec2{0, 0.3f}, 3})
        .scaled(place.x < 0 ? 1 : -1, perch)
        .with<Sprite>("games/mountain_defence/perch");
    Object& turret = scene.add(fmt::format("shooter ({})", number), {place, 2});
    auto& shooter = turret.attach<Shooter>();
    shooter.master = rockTemplate();
    shooter.option = flyingCoinTemplate();
    shooter.speed = kShotSpeed;
    // Those on the right point left, so they are turned over to keep their snow on top.
    turret.add("barrel", {0, 0, 0.05f}).with<Sprite>([&](Sprite& barrel) {
        barrel.image = "games/mountain_defence/cannon";
        barrel.flipY = place.x > 0;
    });
    turret.add("wheel", {0, -0.05f, -0.05f}).with<Sprite>("games/mountain_defence/wheel");
    turret.rotated((kAimedAt - place).angle());
}

void addTrampoline(Scene& scene, MountainDefence& game) {
    scene.add("frame", {0, kGround, 2}).with<Sprite>("games/mountain_defence/frame");
    Object& bed = scene.add("bed", {0, kBedRest, 2.1f}).scaled(1, Trampoline::kLeastScale);
    bed.with<Sprite>("games/mountain_defence/bed");
    auto& trampoline = bed.attach<Trampoline>();
    trampoline.bouncePoint = bed.add("bouncePoint", {0, -kBedDepth});
    trampoline.duck = game.player;
    const Vec2 edge = kBedHalfWidth + Vec2{0, kBedRest}, floor{0, kBedRest - 2.2f};
    game.poly = scene.add("bedCollider")
                    .with<PolygonCollider>(std::vector<Vec2>{
                        {0, kBedRest}, edge, {edge.x, floor.y}, {-edge.x, floor.y}, {-edge.x, edge.y}})
                    .get<PolygonCollider>();
}

void addBouncer(Scene& scene, MountainDefence& game) {
    Object& player = scene.add("player", {0, 1.5f, 0}).with<Rigidbody>(BodyType::kinematic);
    game.player = player;
    Object& look = player.add("look").scaled(kDuckScale);
    makeDuck(look, {.facing = Facing::down, .shadow = false});
    look.findDescendant("head")->add("helmet", {0, 0, -0.02f}).with<Sprite>("games/mountain_defence/helmet");
    player.add("helmet", {kHelmetCentre, 0}).with<CircleCollider>(kHelmetRadius);
    player.add("body", {kBodyCentre, 0}).with<CapsuleCollider>(kBodySize, kTrigger);
}

}  // namespace

void buildMountainDefence(Scene& scene) {
    addTrainingFrame(scene, {.touchBands = {{0, 0.5f, 135}, {0.5f, 1, 45}}});
    scene.camera().object().setPosition({kViewCentre, scene.camera().object().position().z});
    addBackdrop(scene, "games/mountain_defence").object().setPosition({0, kGround - Backdrop::kGroundY, 0});

    auto& game = scene.add("game").attach<MountainDefence>();
    addBouncer(scene, game);
    addTrampoline(scene, game);
    for (int i = 0; i < static_cast<int>(kTurrets.size()); ++i) {
        const Vec2 left = kTurrets.at(static_cast<std::size_t>(i));
        addTurret(scene, 2 * i + 1, left);
        addTurret(scene, 2 * i + 2, {-left.x, left.y});
    }
}

}  // namespace mire
