/*
 * Simulates and draws short-lived images. Each `animationUpdate` goes through `simulate` to
 * `runFor`, which ages and moves the living particles, removes the expired ones, then advances the
 * run and spawns new ones; `measure` follows, so that the bounds match what `draw` will stamp.
 * Particles are kept in world space unless `options.local` is set, and are converted once, at
 * birth. Options are read afresh at each step, so the code allows for their changing in mid-run.
 */
#include "engine/draw/particles.h"

#include <utility>

namespace mire {
namespace {

constexpr float kWarmingStepSeconds = 0.1f;
constexpr float kShortestRunSeconds = 0.01f;

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleOptions settings) : options(std::move(settings)), random_(id()) {}

void ParticleEmitter::play() {
    if (playing_ && options.loop) return;
    playing_ = used_ = true;
    stoppedByHand_ = false;
    needsWarming_ = options.prewarm;
    runTime_ = owed_ = 0;
}

void ParticleEmitter::stop() {
    playing_ = needsWarming_ = false;
    stoppedByHand_ = true;
}

void ParticleEmitter::emit(int count) {
    used_ = true;
    spawn(count);
    measure();
}

void ParticleEmitter::clear() {
    particles_.clear();
    measure();
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    // `onDisable` clears `stoppedByHand_`, so only a `stop` made before enabling holds back the
    // automatic start.
    if (options.autoPlay && !stoppedByHand_) play();
}

void ParticleEmitter::onDisable() {
    Renderer::onDisable();
    playing_ = stoppedByHand_ = used_ = false;
    clear();
}

// A run's particles are first made here or in the next step, so they see what was set on a copy just after it was made.
void ParticleEmitter::start() {
    // Warms up at once, with no time passing beyond that, so the effect is already full when first
    // drawn.
    if (needsWarming_) simulate(0);
}

void ParticleEmitter::animationUpdate() {
    if (playing_ || !particles_.empty()) simulate(options.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // `used_` spares an emitter that has not yet played or emitted anything.
    if (options.destroyWhenDone && used_ && isDone()) object().destroy();
}

// An effect may be made of several emitters: it is over when all that can end have ended.
bool ParticleEmitter::isDone() const {
    if (playing_ || !particles_.empty()) return false;
    return std::ranges::all_of(object().findAllInChildren<ParticleEmitter>(), [](const Ref<ParticleEmitter>& other) {
        return other->options.loop || !other->isLive() || (!other->playing_ && other->particles_.empty());
    });
}

void ParticleEmitter::simulate(float seconds) {
    if (std::exchange(needsWarming_, false)) {
        // Warming covers the longest lifetime in steps of 0.1 seconds: 0.35 takes four.
        for (float time = 0; time < options.lifetime.high; time += kWarmingStepSeconds) runFor(kWarmingStepSeconds);
    }
    if (seconds > 0) runFor(seconds);
    measure();
}

void ParticleEmitter::runFor(float seconds) {
    // Moving comes before spawning, so new particles stay at age zero and at their starting place
    // until the next step.
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // With a duration of zero the loop below would use up no time and never end.
    const float duration = std::max(options.duration, kShortestRunSeconds);
    while (playing_ && seconds > 0) {
        const bool ends = runTime_ + seconds >= duration;
        // A step that crosses the end of a run is split. With duration 1, 0.95 run and a step of
        // 0.1, the first pass covers 0.05 and a looping emitter spends the other 0.05 on its next
        // run. `span` is held at zero in case the duration was cut below the time already run.
        const float until = ends ? duration : runTime_ + seconds, span = std::max(0.f, until - runTime_);
        emitBursts(runTime_, until);
        // At 30 a second, a step of 1/60 owes half a particle, so one appears every second step.
        // The cap keeps a huge rate within the range of the cast to int.
        owed_ += std::min(std::max(0.f, options.rate) * span, static_cast<float>(options.maxParticles));
        spawn(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);

        seconds = ends ? seconds - span : 0;
        runTime_ = ends ? 0 : until;
        playing_ = !ends || options.loop;
    }
}

void ParticleEmitter::emitBursts(float from, float to) {
    if (from == 0) spawn(options.burst);
    for (const ParticleOptions::Burst& burst : options.laterBursts) {
        // The interval excludes its start and includes its end, so a burst at 0.1 fires in the
        // step from 0 to 0.1 and not again in the next. At the start of a run, time 0 counts too.
        if ((burst.time > from || from == 0) && burst.time <= to) spawn(burst.count);
    }
}

void ParticleEmitter::spawn(int count) {
    // What does not fit under `maxParticles` is dropped, not made up for later.
    for (; count > 0 && particleCount() < options.maxParticles; --count) particles_.push_back(makeParticle());
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() {
    const auto within = [this](ParticleOptions::Range range) { return random_.range(range.low, range.high); };
    const ParticleOptions::Range centred{-0.5f, 0.5f};
    // The spread is centred on the direction: 90 with a spread of 60 gives headings from 60 to 120
    // degrees.
    const Vec2 heading = Vec2::fromAngle(options.direction + options.spread * within(centred));
    const Vec2 inBox{within(centred), within(centred)};

    Particle particle{
        // The root spreads them evenly over a disc's area.
        .position = options.box * inBox + heading * (options.radius * std::sqrt(random_.value())),
        .velocity = heading * within(options.speed),
        .age = 0,
        .lifetime = within(options.lifetime),
        .size = within(options.size),
        .angle = within(options.angle),
        .spin = within(options.spin),
        .color = options.colors.empty() ? Color{} : random_.pick(options.colors),
        .image = options.images.empty() ? 0 : random_.integer(0, static_cast<int>(options.images.size()) - 1),
    };
    // From here on the particle no longer follows the object, so its place, velocity and size take
    // on the object's transform now.
    if (!options.local) {
        const Matrix& toWorld = object().matrix();
        particle.position = toWorld.point(particle.position).xy();
        particle.velocity = toWorld.direction(particle.velocity).xy();
        particle.size *= toWorld.yAxis.length();
    }
    return particle;
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= options.gravity * seconds;
    // Dividing keeps the factor between 0 and 1 however long the step, so drag slows a particle
    // but cannot reverse it: drag 3 over 0.1 seconds leaves about 0.77.
    particle.velocity *= 1 / (1 + options.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

float ParticleEmitter::sizeOf(const Particle& particle) const {
    if (options.sizeOverLife.empty()) return particle.size;
    return particle.size * options.sizeOverLife.evaluate(inverseLerp(0, particle.lifetime, particle.age));
}

void ParticleEmitter::measure() {
    const Vec2 first = particles_.empty() ? Vec2{} : particles_.front().position;
    Rect area{first, first};
    float largest = 0;
    for (const Particle& particle : particles_) {
        area = area.including(particle.position);
        largest = std::max(largest, sizeOf(particle));
    }
    // Grown on every side by the full size of the largest particle, since positions mark only the
    // pivots.
    bounds_ = area.grown(largest);
}

void ParticleEmitter::draw(Painter& painter) {
    if (options.images.empty()) return;
    for (const Particle& particle : particles_) {
        // The list may have become shorter since the particle was born; the remainder keeps the
        // index within it.
        const Image& image = options.images[particle.image % options.images.size()];
        if (!image) continue;
        const Vec2 extent = image.size();
        // The longer side is made equal to the particle's size: an image of 2 by 1 at size 0.3 is
        // drawn 0.3 by 0.15. Empty images were skipped above, as they have no side to divide by.
        const float scale = sizeOf(particle) / std::max(extent.x, extent.y);
        const float degrees = particle.angle + (options.faceVelocity ? particle.velocity.angle() : 0);
        const Color fade = options.colorOverLife.evaluate(inverseLerp(0, particle.lifetime, particle.age));
        painter.stamp(image, particle.position, {scale, scale}, degrees, particle.color * fade);
    }
}

}  // namespace mire
