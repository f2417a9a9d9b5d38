#include "engine/engine.h"

#include <malloc.h>
#include <chrono>
#include <random>

#include "engine/audio/audio.h"
#include "engine/data.h"
#include "engine/input/feed.h"
#include "engine/physics/detail/frame_steps.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/system/http.h"
#include "engine/system/prefs.h"
#include "engine/world.h"

namespace mire {
namespace {

constexpr double kSeededUtcSeconds = 1'800'000'000;
/// Pages and label pixels are decoded into blocks of a megabyte or more and freed once the card has them. Blocks from
/// this size on are mapped apart and given back when freed; left to itself the allocator would raise the size with
/// each free and keep a scene's worth of them in the heap for good.
constexpr int kMappedBlockBytes = 256 * 1024;

double utcNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

void advanceClock(float seconds) {
    Time::Frame& frame = Time::frame;
    frame.unscaledDelta = seconds;
    frame.delta = seconds * std::max(0.f, Time::timeScale);
    frame.unscaledTime += frame.unscaledDelta;
    frame.time += frame.delta;
    ++frame.count;
}

}  // namespace

Engine::Engine(const Options& options) {
    Assets::locate();
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kMappedBlockBytes);
    Time::frame = {.utcAtStart = options.seed ? kSeededUtcSeconds : utcNow()};
    Time::timeScale = 1;
    Time::targetFrameRate = Time::kFrameRate;
    Random::seed(options.seed ? *options.seed : std::random_device()());
    InputFeed::reset();
    detail::resetPhysics();
    Prefs::open(options.dataDir);
    Audio::open(options.sound ? Audio::Output::soundCard : Audio::Output::none);
}

Engine::~Engine() {
    Scenes::reset();
    Audio::close();
    Prefs::close();
}

// A scene change asked for in one frame opens the next, so that the picture drawn in between is of a running scene.
void Engine::step(float seconds) {
    World& world = World::get();
    changeScene();
    advanceClock(seconds);
    InputFeed::beginFrame(seconds);

    world.startNewBehaviours();
    stepPhysics();
    detail::deliverPointerEvents();

    world.startNewBehaviours();
    world.update();
    HttpRequest::poll();
    world.scheduler.run();
    world.startNewBehaviours();
    world.animationUpdate();
    world.lateUpdate();
    world.destroyDoomed();

    Audio::update(seconds);
    Prefs::flush();
}

void Engine::changeScene() {
    if (!Scenes::applyRequest()) return;
    physicsDebt_ = 0;
}

void Engine::stepPhysics() {
    constexpr double kSlack = 1e-6;
    const float frameDelta = std::exchange(Time::frame.delta, Time::kFixedDeltaTime);
    // A start step may have paused the game since the clock was read.
    if (Time::timeScale > 0) physicsDebt_ += frameDelta;
    for (; physicsDebt_ + kSlack >= Time::kFixedDeltaTime; physicsDebt_ -= Time::kFixedDeltaTime) {
        World::get().fixedUpdate();
        detail::stepPhysics();
        World::get().startNewBehaviours();
    }
    Time::frame.delta = frameDelta;
}

}  // namespace mire
