#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout: the three lanes are where the balls come down.
constexpr float kDuckY = -3.3f, kDuckScale = 0.8f, kDuckRadius = 0.5f;
constexpr float kBallRadius = 0.6f;
constexpr float kBoardwalkWidth = 2.8f, kBoardwalkLength = 22;
constexpr int kStartLane = 1;

// Tuning
constexpr float kSpeedMax = 13, kSpeedIncreasePerSecond = 0.07f;
constexpr float kTaskLengthMax = 9, kTaskLengthIncreasePerSecond = 0.05f;

std::vector<SwampPowerNew::Position> lanes() {
    return {{SwampPowerNew::kLeftLaneX, kDuckScale},
            {SwampPowerNew::kCentreLaneX, kDuckScale},
            {SwampPowerNew::kRightLaneX, kDuckScale}};
}

std::vector<float> coinColumns() {
    return {SwampPowerNew::kLeftLaneX, SwampPowerNew::kCentreLaneX, SwampPowerNew::kRightLaneX};
}

Template arrowTemplate() {
    return {"arrow", [](Object& arrow) {
                arrow.with<SwampPowerObject>().add("art", {0, 0, -0.1f}).with<Sprite>("games/swamp_power/arrow");
            }};
}

Template spikeBallTemplate() {
    return {"spikeBall", [](Object& ball) {
                ball.tagged("Ball").with<Sprite>("games/swamp_power/spikeBall");
                ball.with<CircleCollider>(kBallRadius, kTrigger).with<SwampPowerObject>();
            }};
}

/// The three boardwalks; the picture repeats every `kBackgroundRepeat` up them.
Object& addBoardwalks(Scene& scene) {
    Object& bg = scene.add("bg", {0, 0, 8});
    for (const SwampPowerNew::Position& lane : lanes()) {
        bg.add("boardwalk", {lane.x, kBoardwalkLength / 2 - 6, 0})
            .with<Sprite>("games/swamp_power/planks", Vec2{kBoardwalkWidth, kBoardwalkLength}, DrawMode::tiled);
    }
    return bg;
}

Object& addDuck(Scene& scene, const std::vector<float>& coinXPositions) {
    Object& duck = scene.add("player", {lanes()[kStartLane].x, kDuckY, 1}).scaled(kDuckScale);
    makeDuck(duck, {.facing = Facing::up, .state = "walk_back"});
    duck.with<CircleCollider>(kDuckRadius, ColliderOptions{.offset = {0, 1}, .trigger = true})
        .with<Rigidbody>(BodyType::kinematic);
    duck.attach<SwampPowerDuck>().coinXPositions = coinXPositions;
    return duck;
}

}  // namespace

void buildSwampPower(Scene& scene) {
    addTrainingFrame(scene, {.touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    Backdrop& scenery = addBackdrop(scene, "games/swamp_power");

    auto& game = scene.add("controller").attach<SwampPowerNew>();
    game.positions = lanes();
    game.currentPosition = kStartLane;
    game.speedMax = kSpeedMax;
    game.speedIncreasePerSecond = kSpeedIncreasePerSecond;
    game.taskLengthMax = kTaskLengthMax;
    game.taskLengthIncreasePerSecond = kTaskLengthIncreasePerSecond;
    game.coinXPositions = coinColumns();
    game.arrow = arrowTemplate();
    game.spikeBall = spikeBallTemplate();
    game.scenery = scenery;
    game.bg = addBoardwalks(scene);
    game.player = addDuck(scene, coinColumns());
    game.coin =
        instantiate(coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger), {SwampPowerNew::kRightLaneX, 9, 0.5f});
}

}  // namespace mire
