/*
 * Sets up the spear game: a duck holding the spear, the templates for what is thrown, and a level
 * object with the tuning. The joust controller sits on the duck and finds its spear by name among
 * the descendants, while projectiles look up the same name in the scene. The level controller gets
 * the templates, the end values of both ramps and the duck's fall, and its start works out the
 * beginning values from progress.
 */
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_special/forest_special.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The spear turns about the duck's wing, in the plane of what flies, so that its tip meets them.
constexpr Vec3 kDuckFeet{-4.75f, -2.5f, 0};
// Relative to the feet. With the duck's object at scale 1 the pivot is at height -2.5 + 1.15 =
// -1.35, so a throw at height 3 passes 4.35 above it, within the spear's 4.5.
constexpr Vec3 kGrip{0.55f, 1.15f, 0};
// Used for both the tip test and the place of the juice, so that the spray appears where a melon
// is met.
constexpr float kSpearLength = 4.5f;

// Tuning, in units a frame at 60 frames a second and throws a second.
constexpr float kTopSpeed = 0.36f, kSecondsToTopSpeed = 200;
constexpr float kTopShotRate = 3.2f, kSecondsToTopShotRate = 200;
// Shooter throws a bomb when its random value is at or above this, about 38 throws in 100.
constexpr float kMelonShare = 0.62f;

Template melonTemplate() {
    return {"melon", [](Object& melon) {
                melon.with<Sprite>("games/forest_special/melon");
                melon.add("trail", {0, 0, 0.1f}).with<Trail>(0.12f, 0.5f, Color::hex(0xb8e07a).withAlpha(0.5f));
                melon.attach<FSp_Projectile>().type = FSp_ProjectileType::MELON;
            }};
}

Template flyingBombTemplate() { return bombTemplate().with<FSp_Projectile>(); }

/// The spear, and the juice that sprays from its tip.
Object& addSpear(Object& duck, FSp_JoustController& joust) {
    // The name is what FSp_JoustController::start and FSp_Projectile::Init search for.
    Object& spear = duck.add("Spear", kGrip).with<Sprite>("games/forest_special/spear");
    joust.length = kSpearLength;
    joust.juice = spear.add("juice", {kSpearLength, 0, -0.2f})
                      .attach<ParticleEmitter>(
                          ParticleOptions{.images = {"fx/droplet", "fx/dot"},
                                          .burst = 14,
                                          .autoPlay = false,
                                          .lifetime = {0.3f, 0.6f},
                                          .speed = {2, 5},
                                          .size = {0.12f, 0.28f},
                                          .colors = {Color::hex(0xff5a6e), Color::hex(0xff8a8a), Color::hex(0xffd0d0)},
                                          .gravity = 9,
                                          .faceVelocity = true});
    return spear;
}

}  // namespace

void buildForestSpecial(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/forest_special");

    Object& duck = scene.add("player", kDuckFeet);
    AnimationAvatarNoXML& look = makeDuck(duck, {.state = "joust", .clips = "forest_special"});
    auto& joust = duck.attach<FSp_JoustController>();
    addSpear(duck, joust);

    auto& level = scene.add("level").attach<FSp_LevelController>();
    level.melon = melonTemplate();
    level.bomb = flyingBombTemplate();
    Template blast = Effects::bombBlast();
    // The old builder is copied into the capture before the new one replaces it. It must run
    // first, since the lines after it use the FSp_Projectile that it adds to the bomb.
    level.bomb.build = [base = level.bomb.build, blast](Object& bomb) {
        base(bomb);
        bomb.get<FSp_Projectile>().type = FSp_ProjectileType::BOMB;
        bomb.get<FSp_Projectile>().explosionFX = blast;
    };
    // Just the end values are set here. At progress 1 start begins at 0.15 and 3 throws a second,
    // still below 0.36 and 3.2.
    level.final_speed = kTopSpeed;
    level.seconds_to_max_speed = kSecondsToTopSpeed;
    level.final_shot_freq = kTopShotRate;
    level.seconds_to_max_freq = kSecondsToTopShotRate;
    level.melon_prob = kMelonShare;
    level.joust_script = joust;
    level.ava = look;
    // EndGame sets the time scale to 0 and then has this tween played, so it must run in real
    // time. It tips the duck by 24 degrees and moves it half a unit back, to x = -5.25.
    level.duck = duck.attach<Animate>(Tween::once(0.45f)
                                          .rotationTo(24, Curve::overshoot())
                                          .xTo(kDuckFeet.x - 0.5f, Curve::easeOut())
                                          .yTo(kDuckFeet.y, {{0, 0}, {0.4f, 1.2f}, {1, 0}})
                                          .inRealTime()
                                          .on(Tween::Events::none));
}

}  // namespace mire
