/*
 * Sets up the three-lane boardwalk run and hands its parts to one SwampPowerNew, which does the
 * playing. The x values of the lanes come from the constants in that class, so the boardwalks, the
 * duck, the coin columns and the controller's positions agree. Arrows and balls are only described
 * here, as templates that the controller keeps for later copies. Boardwalks, posts and moss all
 * hang under "bg", so moving that one object moves them together.
 */
#include <cmath>
#include <string>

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

// Ordered from left to right: the index is the lane number, so kStartLane = 1 is the centre both
// for the duck's place and for currentPosition.
std::vector<SwampPowerNew::Position> lanes() {
    return {{SwampPowerNew::kLeftLaneX, kDuckScale},
            {SwampPowerNew::kCentreLaneX, kDuckScale},
            {SwampPowerNew::kRightLaneX, kDuckScale}};
}

std::vector<float> coinColumns() {
    return {SwampPowerNew::kLeftLaneX, SwampPowerNew::kCentreLaneX, SwampPowerNew::kRightLaneX};
}

Template arrowTemplate() {
    // An arrow has no collider, so it can pass over the duck without touching it.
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

/// Posts along both edges of a boardwalk and moss on its boards, laid the same in each `kBackgroundRepeat` of it.
void dressBoardwalk(Object& bg, float x, int lane) {
    // The range matches the planks added in addBoardwalks(): 22 long and centred on y = 5, they
    // run from -6 to 16.
    constexpr float kFrom = -6, kTo = kBoardwalkLength - 6, kPostGap = SwampPowerNew::kBackgroundRepeat / 2;
    constexpr float kPostOut = kBoardwalkWidth / 2 - 0.1f, kMossReach = 0.7f;
    // Each goes into the first repeat of the boardwalk, then into every one above it.
    const auto place = [&](const char* sprite, Vec2 at, float scale, float angle) {
        // Folds the height into the first repeat. For 5.5, fmod(11.5, 10.8) leaves 0.7, so copies
        // stand at -5.3 and 5.5, and the next, 16.3, is past the end. The height must not be below
        // kFrom, because fmod keeps a negative sign.
        const float first = kFrom + std::fmod(at.y - kFrom, SwampPowerNew::kBackgroundRepeat);
        for (float y = first; y < kTo; y += SwampPowerNew::kBackgroundRepeat) {
            bg.add(sprite, {at.x, y, -0.1f})
                .scaled(scale)
                .rotated(angle)
                .with<Sprite>(std::string("games/swamp_power/") + sprite);
        }
    };
    const float offset = 1.7f * static_cast<float>(lane);
    // Gives two posts to each edge in a repeat. The 0.01 keeps rounding from letting in a third,
    // which place() would fold onto the first. For lane 2 the left posts start from -2.6 and 2.8.
    for (float y = kFrom + offset; y < kFrom + SwampPowerNew::kBackgroundRepeat + offset - 0.01f; y += kPostGap) {
        place("post", {x - kPostOut, y}, 1.15f, 20 * static_cast<float>(lane));
        place("post", {x + kPostOut, y + kPostGap / 2}, 1.15f, 180 + 30 * static_cast<float>(lane));
    }
    for (int i = 0; i < 2; ++i) {
        // The seeds differ for each patch (1 and 4, 6 and 9, 11 and 14), and sines of them stand
        // in for random numbers, so the moss lies the same in every run.
        const float seed = static_cast<float>(lane * 5 + i * 3 + 1);
        const float y =
            kFrom + SwampPowerNew::kBackgroundRepeat * (0.2f + 0.5f * static_cast<float>(i)) + std::sin(seed) * 1.5f;
        place("moss", {x + kMossReach * std::sin(seed * 2.1f), y}, 1 + 0.25f * std::cos(seed), 40 * seed);
    }
}

/// The three boardwalks; the picture repeats every `kBackgroundRepeat` up them.
Object& addBoardwalks(Scene& scene) {
    Object& bg = scene.add("bg", {0, 0, 8});
    int number = 0;
    for (const SwampPowerNew::Position& lane : lanes()) {
        bg.add("boardwalk", {lane.x, kBoardwalkLength / 2 - 6, 0})
            .with<Sprite>("games/swamp_power/planks", Vec2{kBoardwalkWidth, kBoardwalkLength}, DrawMode::tiled);
        dressBoardwalk(bg, lane.x, number++);
    }
    return bg;
}

Object& addDuck(Scene& scene, const std::vector<float>& coinXPositions) {
    Object& duck = scene.add("player", {lanes()[kStartLane].x, kDuckY, 1}).scaled(kDuckScale);
    makeDuck(duck, {.facing = Facing::up, .state = "walk_back"});
    // The collider is a trigger because SwampPowerDuck works from onTriggerEnter().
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
    // In the header both maxima equal the starting values and both increases are zero, so the run
    // gets harder only through these four settings. At a steady 0.07 a second, going from 5 to 13
    // takes about 114 seconds.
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
