/*
 * Builds the shared effects out of sprites, particle bursts and animation clips, as templates
 * whose builder runs for each copy. An effect leaves the scene in one of three ways: `pop` by
 * outgrowing its limit, those with a clip by an event that the clip sends, and those made by
 * `shower` once their particles are gone. `glimmer` is the exception and has no ending of its own.
 * The helpers at the top set the timing and depth that the templates rely on.
 */
#include "shell/effects/templates.h"

#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "shell/effects/glimmer.h"
#include "shell/effects/self_ending.h"
#include "shell/tween/animate.h"

namespace mire::Effects {
namespace {

// A lower z is nearer the camera, so smoke at the back stays behind the fire, and sparks fly in
// front of both.
constexpr Vec3 kBack{0, 0, -0.2f}, kMiddle{0, 0, -0.3f}, kFront{0, 0, -0.4f};
constexpr Color kSparkYellow = Color::hex(0xffd23e), kSparkOrange = Color::hex(0xff9a2e);

// Keys are pairs of age and scale, both as fractions: a particle keeps 0.9 of its size until half
// its life, then dwindles to nothing.
Curve shrinking() { return {{0, 1}, {0.5f, 0.9f}, {1, 0}}; }
// Clouds swell from 0.4 to full size in the first quarter of their life, then sink to 0.55.
Curve billowing() { return {{0, 0.4f}, {0.25f, 1}, {1, 0.55f}}; }

/// Removes an effect made of particles alone, once the last of them is gone.
class EndsWithItsParticles : public Behaviour {
public:
    // Both tests are needed: an emitter may still be playing with no particles out, or have
    // stopped while its last ones are in flight. An effect without emitters would be destroyed at
    // the first call.
    void lateUpdate() override {
        const auto busy = [](const Ref<ParticleEmitter>& emitter) {
            return emitter->isPlaying() || emitter->particleCount() > 0;
        };
        if (std::ranges::none_of(object().findAllInChildren<ParticleEmitter>(), busy)) object().destroy();
    }
};

// The duration and clock set here replace whatever the caller put in the options. They are taken
// by value, so the caller's own set stays as it was.
void addBurst(Object& effect, Vec3 depth, ParticleOptions options) {
    options.duration = 0.1f;
    options.unscaledTime = true;
    effect.add("particles", depth).with<ParticleEmitter>(std::move(options));
}

// `speed` is the upper limit, and the slowest sparks get 0.6 of it: 13 gives 7.8 to 13.
void addSparks(Object& effect, int count, float speed) {
    addBurst(effect, kFront,
             {.images = {"fx/spark"},
              .burst = count,
              .radius = 0.4f,
              .lifetime = {0.2f, 0.4f},
              .speed = {speed * 0.6f, speed},
              .size = {0.35f, 0.6f},
              .colors = {kSparkYellow, kSparkOrange, Color{}},
              .drag = 5,
              .faceVelocity = true,
              .sizeOverLife = shrinking()});
}

/// The clip's last event ends the effect.
void play(Object& effect, const char* clip) { effect.attach<Animator>("effects", clip).unscaledTime = true; }

// Adds only the pictures and particles. The caller must also attach the clip and a behaviour that
// answers its last event, or the effect stays in the scene.
void addFireball(Object& effect) {
    effect.add("shock", kBack).with<Sprite>("fx/ring", Color::hex(0xfff3c4));
    effect.add("fire", kMiddle).with<Sprite>("fx/explosion0");
    addBurst(effect, kBack,
             {.images = {"fx/puff"},
              .burst = 8,
              .radius = 0.7f,
              .lifetime = {0.5f, 0.75f},
              .speed = {2, 4},
              .size = {0.7f, 1.1f},
              .angle = {0, 360},
              .spin = {-60, 60},
              .colors = {Color::hex(0x8d869c), Color::hex(0xaaa4b8)},
              .gravity = -2,
              .drag = 4,
              .sizeOverLife = billowing()});
    addSparks(effect, 14, 13);
}

// The layers are moved into the builder because it runs after this function has returned. Each
// copy of the effect then takes its own options from them.
Template shower(std::string name, std::vector<ParticleOptions> layers) {
    return {std::move(name), [layers = std::move(layers)](Object& effect) {
                for (const ParticleOptions& layer : layers) addBurst(effect, kMiddle, layer);
                effect.with<EndsWithItsParticles>();
            }};
}

}  // namespace

Template pop(Color tint) {
    return {"pop", [tint](Object& effect) {
                // Growing from 0.4 to 1 at 2 a second takes 0.3 s, the length of the fade, so the
                // ring has faded out just as `BallPop` destroys it. Change the starting scale, the
                // growth or the fade only together. Both the ring and the rays are children and
                // grow with the effect.
                effect.scaled(0.4f).with<BallPop>().with<Animate>(Tween::once(0.3f).alphaTo(0, Curve::easeIn()));
                effect.add("ring", kMiddle).with<Sprite>("fx/ring", tint);
                // Eight rays, at 20, 65 and so on up to 335 degrees. Each is turned to point
                // outwards from the centre.
                for (int degrees = 20; degrees < 360; degrees += 45) {
                    effect.add("ray", kMiddle + Vec2::fromAngle(degrees) * 1.3f)
                        .rotated(degrees)
                        .with<Sprite>("fx/spark", tint);
                }
            }};
}

Template explosion() {
    return {"explosion", [](Object& effect) {
                addFireball(effect);
                // `ExplosionFX` answers the event `kill`, so the clip has to send that name.
                play(effect.with<ExplosionFX>(), "explosion");
            }};
}

Template bombBlast() {
    return {"bomb blast", [](Object& effect) {
                addFireball(effect);
                addBurst(effect, kFront,
                         {.images = {"fx/confetti"},
                          .burst = 9,
                          .lifetime = {0.5f, 0.75f},
                          .speed = {5, 9},
                          .size = {0.16f, 0.28f},
                          .angle = {0, 360},
                          .spin = {-600, 600},
                          .colors = {Color::hex(0x3a2a32), Color::hex(0x4d4560)},
                          .gravity = 14,
                          .drag = 1.5f});
                // This clip has to send `deleteme`, the event on which `BombFX` destroys the
                // effect; its `stop` ends nothing.
                play(effect.with<BombFX>(), "bombBlast");
            }};
}

Template hitSpark() {
    return {"hit spark", [](Object& effect) {
                effect.add("flash", kMiddle).with<Sprite>("fx/hit");
                addSparks(effect, 8, 8);
                addBurst(effect, kFront,
                         {.images = {"fx/star"},
                          .burst = 4,
                          .radius = 0.3f,
                          .lifetime = {0.35f, 0.45f},
                          .speed = {3, 5},
                          .size = {0.25f, 0.4f},
                          .spin = {-360, 360},
                          .colors = {kSparkYellow},
                          .gravity = 8,
                          .drag = 2,
                          .sizeOverLife = shrinking()});
                // The stars live up to 0.45 s, so a `kill` sent earlier would cut them off.
                play(effect.with<DestroyAfterAnimation>(), "hitSpark");
            }};
}

Template dustPuff(Color tint) {
    // `tint` is captured by value, and only the direction differs between the two clouds.
    const auto rolling = [tint](float direction) {
        return ParticleOptions{.images = {"fx/puff"},
                               .burst = 4,
                               .radius = 0.3f,
                               .direction = direction,
                               .spread = 30,
                               .lifetime = {0.35f, 0.55f},
                               .speed = {1.2f, 4},
                               .size = {0.4f, 0.65f},
                               .spin = {-90, 90},
                               .colors = {tint},
                               .gravity = -1,
                               .drag = 4,
                               .sizeOverLife = billowing()};
    };
    // 15 and 165 degrees mirror each other about the vertical, so the dust rolls out evenly to the
    // left and right.
    return shower("dust puff", {rolling(15), rolling(165)});
}

Template splash(Color tint) {
    // Two layers share one effect: a pale, slow mist, its colour taken 0.7 of the way from the
    // tint to the default colour, and faster drops that gravity pulls back. The effect waits for
    // the drops, which can live 0.75 s against the mist's 0.45.
    return shower("splash", {{.images = {"fx/puff"},
                              .burst = 6,
                              .box = {1, 0},
                              .spread = 150,
                              .lifetime = {0.3f, 0.45f},
                              .speed = {1, 2.5f},
                              .size = {0.45f, 0.7f},
                              .colors = {lerp(tint, Color{}, 0.7f)},
                              .drag = 4,
                              .sizeOverLife = billowing()},
                             {.images = {"fx/droplet"},
                              .burst = 16,
                              .box = {0.6f, 0},
                              .spread = 70,
                              .lifetime = {0.5f, 0.75f},
                              .speed = {4, 8},
                              .size = {0.2f, 0.4f},
                              .angle = 90,
                              .colors = {tint, tint, Color{}},
                              .gravity = 18,
                              .faceVelocity = true,
                              .sizeOverLife = shrinking()}});
}

Template feathers(Color tint) {
    // Strong drag soon uses up the launch speed, and the light gravity then lets the feathers
    // drift down.
    return shower("feathers", {{.images = {"fx/feather"},
                                .burst = 9,
                                .radius = 0.4f,
                                .lifetime = {0.8f, 1.3f},
                                .speed = {3, 6.5f},
                                .size = {0.35f, 0.55f},
                                .angle = {0, 360},
                                .spin = {-200, 200},
                                .colors = {tint, lerp(tint, Color{}, 0.45f)},
                                .gravity = 3.5f,
                                .drag = 4}});
}

Template confetti() {
    // Pieces live up to 2.2 s. The effect stays until the last is gone, so a longer lifetime needs
    // no change elsewhere.
    return shower("confetti", {{.images = {"fx/confetti", "fx/confetti", "fx/streamer", "fx/star"},
                                .burst = 60,
                                .radius = 0.3f,
                                .spread = 100,
                                .lifetime = {1.3f, 2.2f},
                                .speed = {5, 14},
                                .size = {0.2f, 0.36f},
                                .angle = {0, 360},
                                .spin = {-400, 400},
                                .colors = {kSparkYellow, Color::hex(0xf2594b), Color::hex(0x5ec45a),
                                           Color::hex(0x4aa8f0), Color::hex(0xb983ec), Color{}},
                                .gravity = 6,
                                .drag = 2.6f}});
}

Template glimmer() {
    // `GlimmerFX::start` must call `Init` on the copy: until then the speed is 0 and the cycle
    // stands still.
    return {"glimmer", [](Object& sparkle) { sparkle.with<Sprite>("fx/glimmer").with<Glimmer>(); }};
}

}  // namespace mire::Effects
