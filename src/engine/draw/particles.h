#pragma once

#include <vector>

#include "engine/curve.h"
#include "engine/draw/renderer.h"
#include "engine/random.h"

namespace mire {

/// What a `ParticleEmitter` makes. Times are in seconds, angles in degrees, and lengths in its object's units.
struct ParticleOptions {
    /// Each particle draws its own value from `{low, high}`; one number is the same for all.
    struct Range {
        float low, high;

        constexpr Range(float value) : low(value), high(value) {}
        constexpr Range(float low, float high) : low(low), high(high) {}
    };
    struct Burst {
        float time;
        int count;
    };

    /// Each particle takes one of them.
    std::vector<Image> images;

    // When. A run lasts `duration`, and is repeated with `loop`.
    float rate = 0;  ///< a second
    int burst = 0;   ///< at the start of a run
    std::vector<Burst> laterBursts;
    float duration = 1;
    bool loop = false;
    bool prewarm = false;  ///< starts as if it had long been looping
    bool autoPlay = true;  ///< plays whenever it is activated
    bool destroyWhenDone = false;
    bool unscaledTime = false;

    // Where. A particle starts anywhere in the box, then up to `radius` along its own heading.
    Vec2 box;
    float radius = 0;
    float direction = 90;  ///< counter-clockwise from the object's x axis
    float spread = 360;    ///< the full width of the cone about `direction`
    /// Particles move with the object, instead of staying behind in the world.
    bool local = false;

    // At birth
    Range lifetime = 1;
    Range speed = 1;
    Range size = 0.3f;  ///< of the image's longer side
    Range angle = 0;
    Range spin = 0;  ///< a second
    /// Each particle takes one of them; white without any. The emitter's `color` tints them all.
    std::vector<Color> colors;

    // Over its life
    float gravity = 0;  ///< units a second squared, downwards
    float drag = 0;     ///< the rate at which it loses speed, a second
    /// Adds its heading to its angle, for an image that flies to the right.
    bool faceVelocity = false;
    /// A factor over 0 to 1; without keys the size stays.
    Curve sizeOverLife;
    Gradient colorOverLife = {{0.6f, Color{}}, {1, Color{1, 1, 1, 0}}};

    int maxParticles = 500;
};

/// Throws small images about. It has random numbers of its own, so effects never change the course of a game.
///
///     poof.with<ParticleEmitter>(ParticleOptions{.images = {"fx/puff"}, .burst = 12, .destroyWhenDone = true,
///                                                .lifetime = {0.3f, 0.6f}, .speed = {2, 4}, .drag = 3});
class ParticleEmitter : public Renderer {
public:
    /// May be changed at any time.
    ParticleOptions options;

    explicit ParticleEmitter(ParticleOptions settings = {});

    /// Starts a run. Particles of earlier runs live on; a loop that is running just carries on.
    void play();
    /// Emits no more; the particles live on.
    void stop();
    /// Makes that many at once, playing or not.
    void emit(int count);
    /// Removes the particles, as deactivating the object does.
    void clear();

    /// Whether a run is under way.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Rect localBounds() const override { return bounds_; }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
        int image;
    };

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void animationUpdate() override;
    void draw(Painter& painter) override;
    bool inWorldSpace() const override { return !options.local; }

    void simulate(float seconds);
    void runFor(float seconds);
    void emitBursts(float from, float to);
    void spawn(int count);
    Particle makeParticle();
    void move(Particle& particle, float seconds) const;
    float sizeOf(const Particle& particle) const;
    void measure();
    bool isDone() const;

    std::vector<Particle> particles_;  ///< oldest first
    RandomStream random_;
    Rect bounds_;
    float runTime_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that the rate has yet to make
    bool playing_ = false, needsWarming_ = false, used_ = false, stoppedByHand_ = false;
};

}  // namespace mire
