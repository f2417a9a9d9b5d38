// Measures what the engine itself costs: the logic of many objects, and their drawing against one bare draw call.

#include <chrono>
#include <filesystem>

#include "bench/bare_quads.h"
#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/system/window.h"

namespace mire::bench {
namespace {

constexpr int kObjects = 5000, kFrames = 300;
constexpr float kSpritePixels = 32;
// `measure` fails the run if the median step takes over 1 ms, or if drawing takes over 1.3 times
// as long as the bare call.
constexpr double kMaxLogicMs = 1, kMaxDrawRatio = 1.3;
constexpr const char* kImage = "ui/coin";

/// Bounces about inside a rectangle.
class Drifter : public Behaviour {
public:
    Drifter(Vec2 reach, Vec2 velocity) : reach_(reach), velocity_(velocity) {}

    void update() override {
        const Vec3 position = object().localPosition() + velocity_ * Time::deltaTime();
        // The velocity is pointed back inwards rather than flipped. An object still outside on the
        // next frame would otherwise turn round again and stick at the edge.
        if (std::abs(position.x) > reach_.x) velocity_.x = -std::copysign(velocity_.x, position.x);
        if (std::abs(position.y) > reach_.y) velocity_.y = -std::copysign(velocity_.y, position.y);
        object().setLocalPosition(position);
    }

private:
    Vec2 reach_, velocity_;
};

void buildSwarm(Scene& scene) {
    const Vec2 reach = scene.camera().halfSize();
    // The sprite's share of the window's height, times the view's height, gives its height in the
    // world. With 32 of 640 pixels and a view 10 high that is 0.5, so an image 0.25 high is scaled
    // by 2.
    const float scale = kSpritePixels / Screen::height() * 2 * reach.y / Image(kImage).size().y;
    for (int i = 0; i < kObjects; ++i) {
        scene.add("drifter", reach * Vec2{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)})
            .scaled(scale)
            .with<Sprite>(kImage)
            .with<Drifter>(reach, Vec2::fromAngle(Random::range(0.f, 360.f)));
    }
}

class Stopwatch {
public:
    void time(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double medianMs() {
        // Sorting in place loses the order of the laps, which nothing here needs. At least one lap
        // must have been timed. Of 300 laps this takes index 150, the upper of the middle two, and
        // a few stalled frames hardly move it.
        std::ranges::sort(laps_);
        return laps_[laps_.size() / 2];
    }

private:
    std::vector<double> laps_;
};

/// The two ways of drawing take turns, so that a busy machine slows both alike.
bool measure(Engine& engine) {
    const std::vector<Ref<Drifter>> drifters = scene().findAll<Drifter>();
    BareQuads bareQuads(kImage, kObjects);
    std::vector<Vec2> centres(kObjects);
    // Dividing by half the view maps its edges to -1 and 1. With a half size of 8 x 5, the point
    // (4, -5) becomes (0.5, -1).
    const Vec2 toClip{1 / Camera::main().halfSize().x, 1 / Camera::main().halfSize().y};

    Stopwatch logic, drawn, bare;
    for (int frame = 0; frame < kFrames; ++frame) {
        logic.time([&] { engine.step(); });
        drawn.time([] {
            Graphics::drawFrame(Screen::width(), Screen::height());
            // Both timed drawings end with this call, so its cost falls on each of them.
            Graphics::finish();
        });
        // Done outside the stopwatch, so that gathering positions is not charged to the bare
        // drawing. `buildSwarm` adds `kObjects` drifters, which this loop relies on.
        for (int i = 0; i < kObjects; ++i) centres[i] = drifters[i]->object().position().xy() * toClip;
        bare.time([&] {
            // Clip space is 2 wide, so half of a 32 pixel square is 32 / width: 0.025 in a window
            // 1280 wide.
            bareQuads.draw(centres, {kSpritePixels / Screen::width(), kSpritePixels / Screen::height()});
            Graphics::finish();
        });
    }

    const double ratio = drawn.medianMs() / bare.medianMs();
    fmt::print("{} objects, medians of {} frames\n", kObjects, kFrames);
    fmt::print("logic    {:.3f} ms (at most {})\n", logic.medianMs(), kMaxLogicMs);
    fmt::print("drawing  {:.2f} ms, bare {:.2f} ms: {:.2f} times (at most {})\n", drawn.medianMs(), bare.medianMs(),
               ratio, kMaxDrawRatio);
    return logic.medianMs() <= kMaxLogicMs && ratio <= kMaxDrawRatio && Log::takeErrors().empty();
}

}  // namespace
}  // namespace mire::bench

int main() {
    using namespace mire;
    Engine engine({.seed = 1, .dataDir = std::filesystem::temp_directory_path() / "mirelund_bench"});
    // Declared after the engine, so it is destroyed before it.
    const Window window({.offscreen = true});
    Scenes::define("Swarm", bench::buildSwarm);
    Scenes::load("Swarm");
    // One step runs untimed before `measure` looks up the drifters.
    engine.step();
    // The exit status carries the verdict, so a script can tell whether the limits were kept.
    return bench::measure(engine) ? 0 : 1;
}
