#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The duck stands on its bales with its middle at the world's origin, since every throw aims there and every
// guide line starts there.
constexpr Vec3 kDuckFeet{0, -1.15f, 0}, kBales{0, -2.5f, 1};
constexpr float kBodyRadius = 0.85f, kShieldReach = 1.85f, kBurrRadius = 0.34f;
constexpr Vec2 kShieldSize{0.45f, 2.05f};
/// The aims to which the five drawings turn the shield's face; each is drawn turned by its own.
constexpr std::array<float, 5> kDrawnAims{15, 52, 82, -28, -72};

// Tuning
constexpr float kXPPerSecond = 9;
constexpr int kCoinPercent = 30;
constexpr float kTopSpeed = 13, kSecondsToTopSpeed = 150;
constexpr float kPauseShrinkPerSecond = 0.011f, kShortestPauseSeconds = 0.5f;
constexpr PhysicsMaterial kBouncy{.bounciness = 0.8f};

Template burrTemplate() {
    return {"burr", [](Object& burr) {
                burr.with<Sprite>("games/radi_zozider/burr").with<CircleCollider>(kBurrRadius);
                burr.with<Rigidbody>(BodyOptions{.gravityScale = 0, .angularVelocity = 240, .material = kBouncy});
                burr.add("trail", {0, 0, 0.1f}).with<Trail>(0.18f, 0.55f, Color::hex(0x6b5a86));
            }};
}

Template thrownCoinTemplate() {
    return coinTemplate()
        .with<CircleCollider>(kCoinRadius)
        .with<Rigidbody>(BodyOptions{.gravityScale = 0, .material = kBouncy});
}

/// The dotted line from the duck to a warning. The warning fades the first sprite that it finds, which is kept hidden,
/// and the dots show it three times as strongly. The line goes once it has faded.
class Guide : public Behaviour {
public:
    static constexpr float kBoost = 3;

    void start() override { dots_ = object().child("dots").get<Sprite>(); }
    void lateUpdate() override {
        const float faded = object().get<Sprite>().color.a;
        if (faded <= 0) return object().destroy();
        dots_->color.a = std::min(1.f, faded * kBoost);
    }

private:
    Ref<Sprite> dots_;
};

Template guideTemplate() {
    return {"guide", [](Object& guide) {
                guide.with<Sprite>("ui/pixel", Color{1, 1, 1, 0.25f}).get<Sprite>().setEnabled(false);
                guide.add("dots").with<Sprite>("games/radi_zozider/guide", Color{1, 1, 1, 0});
                guide.with<Guide>();
            }};
}

/// The pivot at the duck's middle, the drawn shield and the solid one.
void addShield(Scene& scene, shieldScript& game) {
    Object& pivot = scene.add("shield", {0, 0, -0.6f});
    game.shield = pivot;
    Object& drawn = pivot.add("shieldArt", {kShieldReach, 0});
    game.shieldGameObject = drawn;
    game.shieldSprite = drawn.add("art").attach<Sprite>("games/radi_zozider/shield0");
    for (std::size_t k = 0; k < game.direction.size(); ++k) {
        game.direction[k] = "games/radi_zozider/shield" + std::to_string(k);
    }
    Object& solid = pivot.add("shieldBody", {kShieldReach, 0})
                        .with<Rigidbody>(BodyType::kinematic)
                        .with<CapsuleCollider>(kShieldSize);
    game.physicShiled = solid;
    game.poof = solid.attach<ParticleEmitter>(ParticleOptions{.images = {"fx/dust", "fx/leaf"},
                                                              .burst = 10,
                                                              .autoPlay = false,
                                                              .box = {0.3f, 1.6f},
                                                              .direction = 0,
                                                              .spread = 140,
                                                              .lifetime = {0.3f, 0.6f},
                                                              .speed = {2, 4},
                                                              .size = {0.2f, 0.4f},
                                                              .spin = {-200, 200},
                                                              .colors = {Color::hex(0xf2c654), Color::hex(0xd7a640)},
                                                              .drag = 3});
    game.effect = Effects::hitSpark();
}

/// Keeps each drawing of the shield lined up with the solid one, whichever way it was drawn.
class ShieldArt : public Behaviour {
public:
    explicit ShieldArt(shieldScript& game) : game_(game) {}

    void lateUpdate() override {
        const ShieldView shown = game_->shown;
        const float aim = kDrawnAims.at(static_cast<std::size_t>(shown.sprite));
        game_->shieldGameObject->rotated(shown.mirrored ? aim - 180 : -aim);
    }

private:
    Ref<shieldScript> game_;
};

}  // namespace

void buildRadiZozider(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "games/radi_zozider");

    auto& game = scene.add("game").attach<shieldScript>();
    game.coinrate = kCoinPercent;
    game.speedBallMax = kTopSpeed;
    game.speedUpPerSec = kTopSpeed / kSecondsToTopSpeed;
    game.ballSpeedCurve = Curve{{0, 0.42f}, {1, 1}};
    game.createRatePerSec = kPauseShrinkPerSecond;
    game.createRateMin = kShortestPauseSeconds;
    game.warn = {hazardWarningTemplate(guideTemplate()), coinWarningTemplate(guideTemplate())};
    game.shoot = {burrTemplate(), thrownCoinTemplate()};

    scene.add("bales", kBales).with<Sprite>("games/radi_zozider/bales");
    Object& duck = scene.add("duck", kDuckFeet);
    game.ava = makeDuck(duck, {.facing = Facing::down});
    game.anim = duck.get<AnimationControl>();
    game.player = scene.add("player").with<CircleCollider>(kBodyRadius, kTrigger);
    addShield(scene, game);
    game.shieldGameObject->with<ShieldArt>(game);
}

}  // namespace mire
