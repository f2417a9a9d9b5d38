/*
 * Checks particles, trails and videos by counting and measuring them after set times, without
 * looking at a picture. A test calls show, which loads a fresh scene holding one effect, then
 * waits or steps and reads the component's state.
 */
#include "engine/draw/particles.h"
#include "engine/draw/trail.h"
#include "engine/draw/video.h"
#include "support/engine_test.h"

namespace mire {
namespace {

class EffectsTest : public EngineTest {
protected:
    template <class T, class... Args>
    Ref<T> show(Args... args) {
        // Filled in by the callback, which has run by the time load returns.
        Ref<T> component;
        load([&](Scene& scene) { component = scene.add("effect").attach<T>(args...); });
        return component;
    }
};

TEST_F(EffectsTest, BurstsLiveOutTheirLifetimeAndThenTheObjectGoes) {
    Random::seed(1);
    const auto emitter = show<ParticleEmitter>(ParticleOptions{
        .burst = 5, .laterBursts = {{0.5f, 3}}, .duration = 0.5f, .destroyWhenDone = true, .lifetime = 1});
    // Five come at 0 s and three at 0.5 s, each living one second. At 0.9 s there are 8, at 1.4 s
    // the first five are gone, and by 1.6 s all are, so the object is destroyed and the Ref is
    // empty.
    EXPECT_EQ(emitter->particleCount(), 5);
    wait(0.9f);
    EXPECT_EQ(emitter->particleCount(), 8);
    wait(0.5f);
    EXPECT_EQ(emitter->particleCount(), 3);
    wait(0.2f);
    EXPECT_FALSE(emitter);
    // The game's random numbers must not depend on effects: the first value drawn is still the one
    // that a new stream with seed 1 gives.
    EXPECT_EQ(Random::value(), RandomStream(1).value());
}

TEST_F(EffectsTest, ALoopKeepsItsRateUntilItIsStopped) {
    const auto emitter = show<ParticleEmitter>(
        ParticleOptions{.rate = 20, .duration = 0.3f, .loop = true, .prewarm = true, .lifetime = 2});
    // Twenty a second living two seconds make 40, and prewarm has them there from the start.
    EXPECT_NEAR(emitter->particleCount(), 40, 2);
    wait(5);
    EXPECT_NEAR(emitter->particleCount(), 40, 1);

    // A negative rate emits nothing and must leave no debt. After a second of it and a second at
    // 20, the old particles have died and 20 new ones remain.
    emitter->options.rate = -100;  // a wheel that rolls backwards
    wait(1);
    emitter->options.rate = 20;
    wait(1);
    EXPECT_NEAR(emitter->particleCount(), 20, 1);

    emitter->stop();
    Time::timeScale = 0;
    wait(3);
    // With time stopped the particles do not age, so none goes until the emitter takes the
    // unscaled clock.
    EXPECT_NEAR(emitter->particleCount(), 20, 1);
    emitter->options.unscaledTime = true;
    wait(2.1f);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirEmitter) {
    for (const bool local : {false, true}) {
        const auto emitter = show<ParticleEmitter>(
            ParticleOptions{.autoPlay = false, .direction = 0, .spread = 0, .local = local, .speed = 4});
        emitter->object().scaled(-1, 1);
        emitter->emit(1);
        // Moved after the particle is out: mirrored, it flies left 4 * 0.5 = 2 units, and only a
        // local one is lifted by 3 as well.
        emitter->object().setPosition({0, 3});
        wait(0.5f);
        EXPECT_LT(distance(emitter->bounds().centre(), {-2, local ? 3.f : 0.f}), 0.01f) << local;
    }
}

TEST_F(EffectsTest, ATrailCoversTheLastMomentsAndForgetsAJump) {
    const auto trail = show<Trail>(0.5f, 0.2f);
    for (int frame = 1; frame <= 120; ++frame) {
        trail->object().setPosition({frame * 0.03f, 0});
        step();
    }
    // Half a second is 30 frames of 0.03, so the oldest point is 0.9 behind the newest at 3.6.
    EXPECT_NEAR(trail->points().front().x, 2.7f, 0.01f);
    EXPECT_FLOAT_EQ(trail->points().back().x, 3.6f);

    trail->clear();
    trail->object().setPosition({-5, 0});
    step(3);
    // Without the clear, the trail would stretch from 3.6 to the new place.
    EXPECT_LT(trail->bounds().max.x, -4);
}

TEST_F(EffectsTest, AVideoEndsOnItsLastFrame) {
    const auto video = show<VideoPlayer>("fx/explosion", 10.f);
    wait(0.23f);
    EXPECT_TRUE(video->isPlaying());
    // At ten images a second, 0.23 s is in the third, and the numbering starts at 0.
    EXPECT_EQ(video->image.name(), "fx/explosion2");
    wait(0.3f);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(video->image.name(), "fx/explosion4");

    // A name without any images gives a player that has already stopped.
    EXPECT_FALSE(show<VideoPlayer>("fx/none", 10.f)->isPlaying());
}

}  // namespace
}  // namespace mire
