/*
 * Builds the ball game's scene and hands its parts to the FarmHealth component on the camera's
 * object. Tuning values and templates are set first, then the treadmill, the ball and the duck are
 * made, each storing in the game the references its update works with. The treadmill is a parent
 * for the belt, rails, rollers and floor, so lifting it moves them together. The ball, its shadow
 * and the duck stay outside it and follow by physics or by code.
 */
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/surface_effector.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_health/farm_health.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/tween/animate.h"
#include "training/trainer.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. All that matters lies within the 6.6 units to each side that a 4:3 view shows.
constexpr Vec3 kBeltTop{0, -1.9f, 1};
constexpr float kBeltHalfLength = 6, kRollerDrop = 0.45f;
constexpr float kLegTop = -2.25f;
constexpr std::array kLegs{-4.4f, -1.5f, 1.5f, 4.4f};
constexpr float kBallRadius = 0.9f;
constexpr float kDuckScale = 0.75f;
constexpr float kShadowWidth = 1.7f, kShadowFadeHeight = 3;
/// The icons stand just inside the top of the view, clear of the frame's corners.
constexpr float kWarnHeight = 3.15f;
constexpr Vec3 kControlBox{7.5f, -2.55f, 2}, kTrainerFeet{10, -2.5f, 2};
/// The second pose lifts the belt by this much.
constexpr float kLift = 0.45f, kLiftSeconds = 1.2f;

// Tuning
constexpr float kXPPerSecond = 8;
/// The belt runs to the left, so the duck runs to the right against it.
constexpr std::array kBeltSpeed{-0.8f, -0.004f, -2.2f};
constexpr float kRunSpeed = 3.2f;
/// The first is set from the difficulty.
constexpr std::array kDropPause{0.f, -0.02f, 0.9f};
/// A jump of the force in the rules rises about 2.5 units.
constexpr float kBallMass = 2.4f;
// Keeps the bomb's bounce low when it lands.
constexpr PhysicsMaterial kBombBounce{.bounciness = 0.2f};

// Its collider is solid, so a hit on the ball arrives as a collision, while the coin's is a
// trigger that the ball passes through.
Template droppedBomb() {
    return bombTemplate().with<CircleCollider>(kBombRadius).with<Rigidbody>(BodyOptions{.material = kBombBounce});
}

Template droppedCoin() { return coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger).with<Rigidbody>(); }

/// Keeps to the top of the belt under the ball, and shrinks and fades as the ball rises.
class BallShadow : public Behaviour {
public:
    BallShadow(Object& ball, Object& belt) : ball_(ball), belt_(belt) {}

    // Runs late, to follow the place the ball and belt have reached in this frame.
    void lateUpdate() override {
        // The ball is destroyed when it is lost, and the shadow then hides itself.
        if (!ball_) return object().setActive(false);
        // Measured from the ball's lowest point to the belt, so a resting ball gives 0 even while
        // the belt is lifted.
        const float height = ball_->position().y - kBallRadius - belt_->position().y;
        // A height of 1.5 gives a nearness of 0.5, which makes the shadow 1.7 x 0.75 = 1.275 wide
        // with an opacity of 0.6. From 3 up it stays at its smallest and faintest.
        const float nearness = clamp01(1 - height / kShadowFadeHeight);
        object().setPosition({ball_->position().x, belt_->position().y + 0.02f, kBeltTop.z - 0.5f});
        object().scaled(kShadowWidth * lerp(0.5f, 1, nearness));
        object().get<Sprite>().color.a = lerp(0.2f, 1, nearness);
    }

private:
    Ref<Object> ball_, belt_;
};

Object& addTreadmill(Scene& scene, FarmHealth& game) {
    // The legs belong to the scene and not to the treadmill, so they stay put when the belt lifts.
    for (const float x : kLegs) scene.add("leg", {x, kLegTop, kBeltTop.z + 0.5f}).with<Sprite>("games/farm_health/leg");

    Object& treadmill = scene.add("treadmill", kBeltTop);
    // Tied to no event, because FarmHealthTreadmill plays and rewinds it. That behaviour looks for
    // the Animate on its own object, so both must sit here.
    treadmill.with<Animate>(Tween::once(kLiftSeconds).yTo(kBeltTop.y + kLift).on(Tween::Events::none));
    treadmill.with<FarmHealthTreadmill>();
    treadmill.add("loop", {0, 0, 0.3f}).with<Sprite>("games/farm_health/beltLoop");
    game.beltPicture =
        treadmill.add("belt", {-kBeltHalfLength, 0, 0.2f})
            .attach<Sprite>("games/farm_health/beltTile", Vec2{2 * kBeltHalfLength, 0.26f}, DrawMode::tiled);
    treadmill.add("rail", {0, 0, 0.1f}).with<Sprite>("games/farm_health/rail");
    for (const float side : {-1.f, 1.f}) {
        // The rollers sit just inside the belt's ends, at 5.98 to each side.
        Object& roller = treadmill.add("roller", {side * (kBeltHalfLength - 0.02f), -kRollerDrop, 0});
        roller.with<Sprite>("games/farm_health/roller");
        game.roll_animation.push_back(roller.attach<Animator>("farm_health", "roll"));
    }

    // The name matters: playerCheck allows the next jump only after touching an object called
    // "floor".
    Object& floor = treadmill.add("floor");
    // Half the height of 0.6 is the offset of -0.3, which puts the collider's top exactly at the
    // treadmill's origin, the belt's surface.
    floor.with<BoxCollider>(Vec2{2 * kBeltHalfLength, 0.6f}, ColliderOptions{.offset = {0, -0.3f}});
    // This is only the starting speed; the game writes the ramped one in every frame.
    game.belt = floor.attach<SurfaceEffector>(kBeltSpeed[0], 0.2f);
    return treadmill;
}

void addBall(Scene& scene, FarmHealth& game, Object& treadmill) {
    // Starts at rest on the belt, with its centre at -1.9 + 0.9 = -1.
    Object& ball = scene.add("ball", {0, kBeltTop.y + kBallRadius, 0});
    scene.add("ballShadow").with<Sprite>("ui/shadow").with<BallShadow>(ball, treadmill);
    // Physics may not turn the body, since moveBall() turns the art by itself. The gloss is a
    // sibling of the art, so the highlight stays still while the ball rolls.
    game.playerball = ball.attach<Rigidbody>(BodyOptions{.mass = kBallMass, .freezeRotation = true});
    ball.with<CircleCollider>(kBallRadius);
    game.ballArt = ball.add("art").with<Sprite>("games/farm_health/ball");
    ball.add("gloss", {0, 0, -0.05f}).with<Sprite>("games/farm_health/ballGloss");
    game.ballRadius = kBallRadius;

    Object& master = scene.add("player", ball.position() + game.duckOffset + Vec3{0, 0, -0.2f});
    // The duck stands 0.62 above its master, which is 0.25 above the ball's centre. That makes
    // 0.87, so the feet sink 0.03 into the ball's top.
    Object& duck = master.add("duck", {0, kBallRadius - game.duckOffset.y - 0.03f, 0}).scaled(kDuckScale);
    game.avatar = makeDuck(duck, {.facing = Facing::right, .shadow = false});
    game.ac = duck.get<AnimationControl>();
    // Moves the duck and not its master, whose position the game overwrites in every frame. The
    // rise overshoots to 1.8 x 0.35 = 0.63 at two fifths of the time, then settles at 0.35. It
    // waits for knockOut() to play it.
    game.hurt = duck.attach<Animate>(Tween::once(0.45f)
                                         .rotationTo(35, Curve::overshoot())
                                         .yTo(duck.localPosition().y + 0.35f, {{0, 0}, {0.4f, 1.8f}, {1, 1}})
                                         .on(Tween::Events::none));
    game.duckmaster = master;
}

void addBystanders(Scene& scene) {
    scene.add("controlBox", kControlBox).with<Sprite>("games/farm_health/controlBox");
    Object& trainer = scene.add("trainer", kTrainerFeet);
    makeDuck(trainer, {.look = trainerLook(Worlds::FARM), .facing = Facing::left, .state = "cheer_side"});
}

}  // namespace

void buildFarmHealth(Scene& scene) {
    // The two touch bands match the halves that readControls() checks: the left one jumps, the
    // right one runs.
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond, .touchBands = {{0, 0.5f, 90}, {0.5f, 1, 0}}});
    addBackdrop(scene, "games/farm_health");

    // It has to be on the camera's object, because playerCheck looks for the game there.
    auto& game = scene.camera().object().attach<FarmHealth>();
    game.hardspeed = kBeltSpeed;
    game.runspeed = kRunSpeed;
    game.createObjTime = kDropPause;
    game.warnHeight = kWarnHeight;
    // Both arrays put the hazard first and the coin second; dropNext() uses one index for the two.
    game.warn = {hazardWarningTemplate(), coinWarningTemplate()};
    game.dropobject = {droppedBomb(), droppedCoin()};
    game.bombfx = Effects::bombBlast();

    // The treadmill is an argument of addBall, so it is built first, and the ball's shadow can
    // refer to it.
    addBall(scene, game, addTreadmill(scene, game));
    addBystanders(scene);
}

}  // namespace mire
