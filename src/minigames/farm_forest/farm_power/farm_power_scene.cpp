/*
 * Builds the barbell scene. `buildFarmPower` attaches the rules to the camera's object, fills in
 * their tuning, shots and templates, then calls helpers that each add a part and store or return
 * the objects that the rules and the barbell refer to. The throws are computed from the constants
 * that place the duck and the throw point, so moving either one re-aims them. Input comes back
 * through the hold button, which calls `TouchDown` and `TouchUp`.
 */
#include "engine/camera.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/hold_button.h"
#include "minigames/common/pieces.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_power/farm_power.h"
#include "minigames/farm_forest/farm_power/speech_bubble.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"
#include "training/trainer.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. All that matters lies within the 6.6 units to each side that a 4:3 view shows.
constexpr Vec3 kDuckFeet{-3.6f, -2.75f, 0}, kTrainerFeet{5.1f, -2.75f, 0}, kThrowPoint{3.7f, -0.45f, -1};
/// From the duck's feet; the barbell turns about it.
constexpr Vec2 kChest{0, 1.2f};
// With the barbell overhead, its lower edge lies 1.8 - 0.3 = 1.5 from the chest, 0.65 outside the
// body's circle; a ball is 0.6 across.
constexpr float kBodyRadius = 0.85f, kArmLength = 1.8f, kBallRadius = 0.3f;
constexpr Vec2 kBarbellSize{2.3f, 0.6f};

// Tuning
constexpr float kBarGravity = 4, kDuckForce = 8.5f;
constexpr float kPauseShrinkPerSecond = 0.011f, kShortestPauseSeconds = 0.3f;
constexpr float kCoinRate = 0.45f;
constexpr PhysicsMaterial kBouncy{.bounciness = 0.55f};

/// The throw that reaches the duck's chest in that many seconds: the longer, the steeper it comes down.
farmPower::Shot throwLasting(float flightSeconds, float appearsAfterSeconds, float slowShotDelay = 0) {
    // Runs from the throw point, scaled by the warning icon's reach, to the chest at (-3.6,
    // -1.55).
    const Vec2 way = kDuckFeet.xy() + kChest - kThrowPoint.xy() * WarnIcon::kLaunchReach;
    // Solves way = velocity * t + gravity * t * t / 2 for the velocity. It holds only for bodies
    // that fall with `kDefaultGravity`, and the time must be above 0, since it divides.
    return {way / flightSeconds - Physics::kDefaultGravity * flightSeconds / 2, appearsAfterSeconds, slowShotDelay};
}

// The first two flights last 1 and 1.25 seconds; later entries spread out to 2.1 and 0.5. Those of
// 1.6 seconds or more also lengthen the pause, by 0.3 to 0.8 seconds.
std::vector<farmPower::Shot> shots() {
    return {throwLasting(1, 0),           throwLasting(1.25f, 0), throwLasting(1.6f, 6, 0.3f),  throwLasting(0.8f, 15),
            throwLasting(1.9f, 25, 0.6f), throwLasting(0.6f, 40), throwLasting(2.1f, 55, 0.8f), throwLasting(0.5f, 70)};
}

Template ballTemplate() {
    return {"ball", [](Object& ball) {
                ball.with<Sprite>("games/farm_power/ball").with<CircleCollider>(kBallRadius);
                ball.with<Rigidbody>(BodyOptions{.angularVelocity = 300, .material = kBouncy});
                ball.add("trail", {0, 0, 0.1f}).with<Trail>(0.16f, 0.5f, Color::hex(0x6b5a86));
            }};
}

Template thrownCoinTemplate() {
    return coinTemplate().with<CircleCollider>(kCoinRadius).with<Rigidbody>(BodyOptions{.material = kBouncy});
}

/// Leans its duck after the barbell, and dyes the wings that hold it.
class Lifter : public Behaviour {
public:
    Lifter(AnimationAvatarNoXML& duck, Object& bar) : duck_(duck), bar_(bar) {}

    void start() override {
        bar_->child("wings").get<Sprite>().color = DuckLook::ofPlayer().bodyColour();
        // The barbell's own sprite draws the wings, so the duck's pair would show twice.
        duck_->wingTop->setActive(false);
        duck_->wingUnder->setActive(false);
    }
    void lateUpdate() override {
        constexpr float kLeanPerDegree = 0.14f;
        // `deltaAngle` folds the angle about 0: a barbell at 350 degrees counts as -10 and tilts
        // the head by -1.4 degrees, not by 49.
        duck_->head->rotated(deltaAngle(0, bar_->localAngles().z) * kLeanPerDegree);
    }

private:
    Ref<AnimationAvatarNoXML> duck_;
    Ref<Object> bar_;
};

/// Returns the part of the barbell that is struck.
Object& addLifter(Scene& scene, farmPower& game) {
    scene.add("mat", kDuckFeet + Vec3{0.3f, 0, 2}).with<Sprite>("games/farm_power/mat");
    // Stands apart from the player's object, so it stays put when the duck topples.
    scene.add("hitzone", kDuckFeet + kChest).with<CircleCollider>(kBodyRadius);

    Object& lifter = scene.add("player", kDuckFeet);
    game.duck = makeDuck(lifter, {.facing = Facing::down, .state = "lift", .clips = "farm_power", .shadow = false});
    // Waits to be played by a call. The height overshoots: at 0.4 of the time it is 2.2 * 0.6 =
    // 1.32 above the start, then it settles at 0.6.
    game.deathAnimation = lifter.attach<Animate>(Tween::once(0.45f)
                                                     .rotationTo(80, Curve::overshoot())
                                                     .xTo(kDuckFeet.x - 0.3f, Curve::easeOut())
                                                     .yTo(kDuckFeet.y + 0.6f, {{0, 0}, {0.4f, 2.2f}, {1, 1}})
                                                     .inRealTime()
                                                     .on(Tween::Events::none));

    // As a child of the lifter it falls with the duck. Its origin is the chest and the barbell
    // sits 1.8 along its y axis, so turning `bar` swings sprite and collider together.
    Object& bar = lifter.add("bar", kChest).with<Rigidbody>(BodyType::kinematic);
    bar.add("wings", {0, 0, 0.2f}).with<Sprite>("games/farm_power/wings");
    game.bar = bar;
    lifter.with<Lifter>(*game.duck, bar);
    return bar.add("barbell", {0, kArmLength, 0.3f})
        .with<Sprite>("games/farm_power/barbell")
        .with<CapsuleCollider>(kBarbellSize);
}

void addTrainer(Scene& scene, farmPower& game) {
    scene.add("crate", kTrainerFeet + Vec3{1.75f, 0.15f, 1}).with<Sprite>("games/farm_power/crate");
    Object& trainer = scene.add("trainer", kTrainerFeet);
    makeDuck(trainer, {.look = trainerLook(Worlds::FARM), .facing = Facing::left, .clips = "farm_power"});
    game.trainerArm = trainer.get<AnimationControl>().animator();
    game.point = scene.add("point", kThrowPoint);
}

RadiZoziderSpeechBubble& addCheers(Scene& scene) {
    Object& root = scene.add("cheers", kTrainerFeet + Vec3{0.3f, 3.1f, -0.5f});
    Object& sheet = root.add("sheet", {-0.7f, 0.7f}).with<Sprite>("ui/bubbleRight", Vec2{3.3f, 1.35f});
    // The bubble looks up its `Animate` on its own object, so both must sit on `root`.
    auto& bubble = root.with<Animate>(Tween::popIn(0.12f).on(Tween::Events::none)).attach<RadiZoziderSpeechBubble>();
    bubble.bubbleText = addLabel(sheet, "text", {0, 0.15f}, "", bodyText({2.9f, 0.8f}, TextSize::kTitle));
    // The static index `i` outlives the scene and can stand anywhere from 0 to 9, so a shorter
    // list in a later run could be overrun.
    bubble.motivationalMessages = {"Good!",     "Heave!",    "One more!",  "Wings up!",    "Mighty!",
                                   "Dig deep!", "Quack on!", "Squash it!", "What a bird!", "Steady now!"};
    return bubble;
}

Label& addTally(Scene& scene) {
    Object& board = scene.add("tally", {0.9f, -2.3f, 5}).with<Sprite>("games/farm_power/board");
    Label& reps =
        addLabel(board, "reps", {0, 1.15f}, "0", {.size = 0.7f, .color = Palette::kCream, .box = {1.1f, 0.9f}});
    reps.object().with<Animate>(Tween::punch(1.5f));
    return reps;
}

}  // namespace

void buildFarmPower(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/farm_power");

    auto& game = scene.camera().object().attach<farmPower>();
    game.barGravity = kBarGravity;
    game.duckforce = kDuckForce;
    game.hardcontrol = {0, kPauseShrinkPerSecond, kShortestPauseSeconds};
    game.coinrate = kCoinRate;
    game.shots = shots();
    // Both arrays follow the order of `Kind`: ball first, then coin.
    game.warn = {hazardWarningTemplate(), coinWarningTemplate()};
    game.shoot = {ballTemplate(), thrownCoinTemplate()};

    addTrainer(scene, game);
    auto& barbell = addLifter(scene, game).attach<DestroyBallsAfterHit>();
    barbell.popFX = Effects::pop();
    barbell.speechBubble = addCheers(scene);
    barbell.repsText = addTally(scene);

    // The handlers outlive this function, so each captures a copy of the `Ref` and not the local
    // itself.
    const Ref<farmPower> rules = game;
    addHoldButton(
        hud(Anchor::bottom), "lift", {0, 0.85f},
        {.icon = "ui/skillPower", .color = ButtonColor::yellow, .size = {3.6f, 1.3f}}, [rules] { rules->TouchDown(); },
        [rules] { rules->TouchUp(); });
}

}  // namespace mire
