/*
 * Builds the scene in which things fly at a duck on a log: the log, the duck, and a level object
 * that carries the tuning and the templates. The snakes, coins and markers are only recipes here,
 * and no flying thing is made while the scene is built. The duck is layered as physics body,
 * turning art and drawn rig. DuckPose reads the movement controller and the body's velocity on
 * each update and picks the pose from them.
 */
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_defence/forest_defence.h"
#include "shell/backdrop.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The duck stands on a log in the middle, its middle near the line about which the pairs of snakes lie.
constexpr float kLogTop = -1;
constexpr Vec2 kLogSize{7.5f, 0.5f};
constexpr float kDuckScale = 0.6f;
constexpr Vec2 kDuckBody{0.5f, 1.3f};
constexpr Vec2 kSnakeBody{2.5f, 0.42f};
/// Where crossing snakes fly, and where coins fall.
constexpr Rect kGameArea{{-2.2f, -1.1f}, {2.2f, 0.9f}};

// Tuning
constexpr float kXPPerSecond = 8;
// Only the final speed and wave rate are set below; the starting values keep the 0 that the header
// gives them.
constexpr float kTopSpeed = 12, kSecondsToTopSpeed = 160;
constexpr float kTopWaveRate = 1.1f, kSecondsToTopWaveRate = 160, kSecondsToBiggestPatterns = 120;
constexpr float kCoinShare = 0.22f, kCrossingShare = 0.5f, kPairClearance = 1.05f;
constexpr float kJumpSpeed = 12, kGravity = 2.6f, kDiveGravity = 8;

/// Shows where something will come in, then fades and goes.
class Marker : public Behaviour {
public:
    static constexpr float kSeconds = 1.3f;

    void update() override {
        // Alpha falls in a straight line: at 0.65 of the 1.3 seconds it is 0.5. The marker
        // destroys itself, so whoever makes one need not keep track of it.
        age_ += Time::deltaTime();
        Sprite& arrow = object().get<Sprite>();
        arrow.color.a = 1 - age_ / kSeconds;
        if (age_ >= kSeconds) object().destroy();
    }

private:
    float age_ = 0;
};

/// Springs and falls with the duck's body.
class DuckPose : public Behaviour {
public:
    DuckPose(FD_PlayerMovementController& moves, AnimationControl& animation) : moves_(moves), animation_(animation) {}

    void update() override {
        // The body reference is tested first because it can still be empty; the duck then counts
        // as not rising.
        const bool rising = moves_->rigidbody && moves_->rigidbody->velocity.y > 0;
        const char* pose = !moves_->is_jumping ? "stand_side" : rising ? "jump_side" : "fall_side";
        // This runs on each update, so a pose that is already playing must be left alone or it
        // would start over every time.
        animation_->gotoAndPlay(pose, 1, /*onlyIfNotPlayingAlready=*/true);
    }

private:
    Ref<FD_PlayerMovementController> moves_;
    Ref<AnimationControl> animation_;
};

Template markerTemplate(Color tint) {
    // The tint is captured by value because the recipe runs after this function has returned.
    return {"marker", [tint](Object& marker) {
                marker.with<Sprite>("ui/arrowWhite", tint).with<Marker>().with<Animate>(Tween::popIn(0.2f));
            }};
}

Template snakeTemplate() {
    return {"snake", [](Object& snake) {
                // Only the art child is scaled, so the collider on the snake itself keeps the size
                // in kSnakeBody.
                Object& art = snake.add("art").scaled(0.68f);
                art.add("wings", {0.3f, 0.1f, 0.05f}).with<Sprite>("games/forest_defence/wings");
                art.add("body").with<Sprite>("games/forest_defence/snake");
                art.with<Animator>("forest_defence", "slither");
                // A kinematic body ignores gravity and keeps its heading, and the trigger reports
                // the duck without pushing it.
                snake.with<Rigidbody>(BodyType::kinematic).with<CapsuleCollider>(kSnakeBody, kTrigger);
                snake.attach<FD_Snake>().guide = markerTemplate(Color::hex(0xe5564b));
            }};
}

Template flyingCoinTemplate() {
    return coinTemplate().with<Rigidbody>(BodyType::kinematic).with<CircleCollider>(kCoinRadius, kTrigger);
}

}  // namespace

void buildForestDefence(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond,
                             .touchBands = {{0, 0.25f, 180}, {0.25f, 0.5f, 0}, {0.5f, 0.75f, 270}, {0.75f, 1, 90}}});
    addBackdrop(scene, "games/forest_defence");

    // The box is centred at -1.25, half its height below kLogTop, so its upper face lies at -1.
    // The drawing is raised by the same 0.25.
    scene.add("Platform", {0, kLogTop - kLogSize.y / 2, 1})
        .with<BoxCollider>(kLogSize)
        .add("log", {0, kLogSize.y / 2, 0})
        .with<Sprite>("games/forest_defence/log");

    // The body's middle is at -1 + 0.65 = -0.35, which puts its lower end on the log.
    Object& duck = scene.add("Duck", {0, kLogTop + kDuckBody.y / 2, 0});
    duck.with<Rigidbody>(BodyOptions{.gravityScale = kGravity, .freezeRotation = true})
        .with<CapsuleCollider>(kDuckBody);
    // The drawing turns and mirrors about the middle of the body, so that the duck lies where its body does.
    Object& art = duck.add("art", {0, 0, 0.1f}).scaled(kDuckScale);
    // The offset is divided by the art's scale because the parent scales it again: -0.65 / 0.6 is
    // about -1.083, and times 0.6 it is -0.65, the bottom of the body.
    Object& rig = art.add("rig", {0, -kDuckBody.y / 2 / kDuckScale});
    makeDuck(rig);
    auto& moves = duck.attach<FD_PlayerMovementController>();
    // The rig must have been through makeDuck first, since its AnimationControl is fetched here.
    duck.with<DuckPose>(moves, rig.get<AnimationControl>());
    moves.art = art;
    moves.jump_speed = kJumpSpeed;
    moves.dive_grav = kDiveGravity;

    auto& level = scene.add("level").attach<FD_LevelController>();
    level.snake = snakeTemplate();
    level.coin = flyingCoinTemplate();
    const Template coinMarker = markerTemplate(Color::hex(0xffd23e));
    // The old builder is copied into the capture before the assignment replaces it. Calling
    // level.coin.build from inside would make the recipe call itself without end.
    level.coin.build = [base = level.coin.build, coinMarker](Object& coin) {
        base(coin);
        coin.attach<FD_Coin>().guide = coinMarker;
    };
    level.game_area = kGameArea;
    level.final_speed = kTopSpeed;
    level.seconds_to_max_speed = kSecondsToTopSpeed;
    level.final_snake_freq = kTopWaveRate;
    level.seconds_to_max_freq = kSecondsToTopWaveRate;
    level.seconds_to_max_difficulty = kSecondsToBiggestPatterns;
    level.coin_prob = kCoinShare;
    level.snake_horiz_prob = kCrossingShare;
    level.dual_snake_clearance = kPairClearance;
}

}  // namespace mire
