/*
 * Builds the runner's scene from the pieces that lay() returns. The course stays fixed in the
 * world, while the camera carries both the ForestPower behaviour and the body that moves it. Solid
 * logs hold the duck back, and triggers report to its playerHit, which knows them by the names
 * given here. addRunner hands the player, mirror, duck and animator to the behaviour, which needs
 * them once it starts.
 */
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_power/forest_power.h"
#include "minigames/farm_forest/forest_power/forest_power_course.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

using namespace ForestPowerCourse;

// Logs are put on this layer and thorns are not, so the look-ahead in fixedUpdate tests logs.
constexpr int kTreeLayer = 8;
constexpr float kXPPerSecond = 9;
// At 10 units a second the animation speed is 0.9, and at the top speed of 20 it is 1.8.
constexpr float kAnimationSpeedPerUnit = 0.09f;

// Layout
constexpr float kDuckScale = 0.46f;
// The collider is 1.1 wide, so the picture overhangs it by 0.1 on each side.
constexpr float kLogArtWidth = 1.3f;
/// How far from its side a coin waits.
constexpr float kCoinLane = 0.75f;
/// The thorny hedge that follows the view, from its spiky edge.
constexpr float kHedgeReach = 0.35f;
constexpr Vec2 kHedgeTile{1.2f, 12};
constexpr float kHedgeDepth = 8;

float surfaceOf(bool onCeiling) { return onCeiling ? kCeilingY : kFloorY; }
float outwardOf(bool onCeiling) { return onCeiling ? -1.f : 1.f; }

void addLog(Scene& scene, const CoursePiece& piece) {
    const float outward = outwardOf(piece.onCeiling);
    Object& log = scene.add("log", {piece.x, surfaceOf(piece.onCeiling), 0.5f}).onLayer(kTreeLayer);
    auto& art = log.attach<Sprite>("games/forest_power/log", Vec2{kLogArtWidth, piece.height});
    art.flipY = piece.onCeiling;
    // The object's origin is on the surface, so the box is shifted outward by half its height. A
    // log of height 2 covers -3.4 to -1.4 on the floor, and 3.1 to 1.1 on the ceiling.
    log.with<BoxCollider>(Vec2{kLogWidth, piece.height}, ColliderOptions{.offset = {0, outward * piece.height / 2}});
}

void addThorns(Scene& scene, const CoursePiece& piece) {
    constexpr float kTrim = 0.35f;
    const float outward = outwardOf(piece.onCeiling);
    // The trigger is 1.95 high and 0.85 wide against the nominal 2.3 and 1.2, so grazing the
    // outermost tips does not end the run.
    const float reach = kThornsHeight - kTrim;
    Object& thorns = scene.add("dead", {piece.x, surfaceOf(piece.onCeiling), 0.4f});
    thorns.attach<Sprite>("games/forest_power/thorns").flipY = piece.onCeiling;
    thorns.with<BoxCollider>(Vec2{kThornsWidth - kTrim, reach},
                             ColliderOptions{.offset = {0, outward * reach / 2}, .trigger = true});
}

void addCourse(Scene& scene) {
    const Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger);
    for (const CoursePiece& piece : lay()) {
        if (piece.kind == CoursePiece::Kind::log) {
            addLog(scene, piece);
        } else {
            addThorns(scene, piece);
        }
        if (piece.coin) {
            // The opposite side's flag goes through the same helpers: an obstacle on the floor
            // gets its coin at 3.1 - 0.75 = 2.35, one on the ceiling at -3.4 + 0.75 = -2.65.
            const bool clearSide = !piece.onCeiling;
            instantiate(coin, {piece.x, surfaceOf(clearSide) + outwardOf(clearSide) * kCoinLane, 0}).name = "coin";
        }
    }
    constexpr float kRunUp = 40, kRunOut = 60;
    scene.add("floor").with<EdgeCollider>(std::vector<Vec2>{{-kRunUp, kFloorY}, {kFinishX + kRunOut, kFloorY}});
    scene.add("ceiling").with<EdgeCollider>(std::vector<Vec2>{{-kRunUp, kCeilingY}, {kFinishX + kRunOut, kCeilingY}});

    const float middle = (kFloorY + kCeilingY) / 2, height = kCeilingY - kFloorY;
    Object& finish = scene.add("finish", {kFinishX, middle, 0.3f});
    // It fills the whole 6.5 between floor and ceiling, so the duck meets it at whatever height it
    // arrives.
    finish.with<BoxCollider>(Vec2{1, height}, kTrigger);
    finish.add("line").with<Sprite>("games/forest_power/finishLine", Vec2{0.9f, height}, DrawMode::tiled);
    finish.add("banner", {0, height / 2 - 0.9f, -0.1f}).with<Sprite>("games/forest_power/finishBanner");
}

/// Returns the object that is turned over at each flip.
Object& addRunner(Scene& scene, ForestPower& game) {
    Object& player = scene.add("player", {-ForestPower::kSettleBehind, kFloorY + kDuckRadius, 0});
    player
        .with<Rigidbody>(BodyOptions{
            .gravityScale = kGravityScale, .freezeRotation = true, .material = PhysicsMaterial{.friction = 0}})
        .with<CircleCollider>(kDuckRadius);
    // The mirror sits at the circle's centre and the look one radius below it. Negating the
    // mirror's y scale therefore swings the feet to the other side of the circle, while the
    // collider stays where it is.
    Object& mirror = player.add("mirror");
    Object& look = mirror.add("look", {0, -kDuckRadius, 0}).scaled(kDuckScale);
    game.duck = makeDuck(look, {.state = "run_side", .shadow = false});
    game.ani = look.get<AnimationControl>().animator();
    game.player = player;
    game.mirror = mirror;
    return mirror;
}

/// What is left behind: a thorny hedge that travels with the view, its spikes where a duck has lost. It travels 5 in
/// front of the camera, and is drawn in front of the course but behind the duck.
void addGameOver(Scene& scene) {
    constexpr float kBehindTheDuck = 5.2f;
    Object& gameOver = scene.add("GameOver");
    const float edge = -ForestPower::kLostBehind + kHedgeReach;
    gameOver.add("hedge", {edge, 0, kBehindTheDuck})
        .with<Sprite>("games/forest_power/hedge", kHedgeTile, DrawMode::tiled);
    // The hedge is centred on -6.15 and its left edge is at -6.75. The dark panel begins at -6.70,
    // so the two overlap by 0.05 and leave no gap.
    gameOver.add("dark", {edge - kHedgeTile.x / 2 - kHedgeDepth / 2 + 0.05f, 0, kBehindTheDuck + 0.01f})
        .with<Sprite>("games/forest_power/hedgeBack", Vec2{kHedgeDepth, kHedgeTile.y}, DrawMode::tiled);
}

}  // namespace

void buildForestPower(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "games/forest_power");

    // A kinematic body moves by the velocity that fixedUpdate gives it and is not pulled by
    // gravity. ForestPower::start looks for it on the camera's object.
    scene.camera().object().with<Rigidbody>(BodyType::kinematic);
    auto& game = scene.camera().object().attach<ForestPower>();
    game.animationSpeedFactor = kAnimationSpeedPerUnit;
    game.treeLayer = LayerMask::only(kTreeLayer);

    addCourse(scene);
    addRunner(scene, game);
    addGameOver(scene);
}

}  // namespace mire
