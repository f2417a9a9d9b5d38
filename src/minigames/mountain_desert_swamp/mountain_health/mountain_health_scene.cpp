#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/camera.h"
#include "engine/draw/groups.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"
#include "shell/backdrop.h"
#include "shell/behaviours/relays.h"
#include "shell/widgets/widgets.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// The course: stretches of ground laid end to end, from the gentle to the wild. Heights are from the valley floor. No
// slope is steeper than the tyres can climb from a standstill, and every drop can be ridden off, so it can always be
// passed.
enum class Shape {
    flat,
    /// Eases up (or down) by `height`.
    slope,
    /// `count` humps of `height`; a negative one makes dips.
    hills,
    /// Rises ever more steeply by `height`, then drops sheer back to where it began.
    kicker,
};
struct Stretch {
    Shape shape;
    float length, height = 0;
    int count = 1;
};

// clang-format off
constexpr Stretch kCourse[] = {
    // Warming up
    {Shape::flat, 30}, {Shape::hills, 40, 0.5f, 3}, {Shape::flat, 6}, {Shape::hills, 34, 0.9f, 2},
    {Shape::slope, 16, 1.5f}, {Shape::flat, 8}, {Shape::slope, 16, -1.5f}, {Shape::flat, 8},
    // First air
    {Shape::kicker, 9, 0.9f}, {Shape::flat, 12}, {Shape::hills, 42, 1.3f, 3}, {Shape::hills, 22, 0.3f, 8},
    {Shape::slope, 20, 2.5f}, {Shape::kicker, 9, 1.2f}, {Shape::flat, 10}, {Shape::slope, 18, -2.5f},
    // Rougher
    {Shape::hills, 32, -1.8f, 2}, {Shape::flat, 6}, {Shape::hills, 50, 1.9f, 3}, {Shape::kicker, 10, 2},
    {Shape::flat, 10}, {Shape::hills, 28, 0.55f, 10}, {Shape::slope, 22, 3.5f}, {Shape::hills, 26, 1.2f, 2},
    {Shape::kicker, 9, 1.5f}, {Shape::slope, 16, -3.5f}, {Shape::flat, 6}, {Shape::hills, 24, -2.4f, 1},
    {Shape::kicker, 10, 2.4f}, {Shape::flat, 10}, {Shape::hills, 56, 2.4f, 3}, {Shape::hills, 26, 0.6f, 10},
    // Wild
    {Shape::kicker, 10, 2.4f}, {Shape::hills, 26, -2.6f, 1}, {Shape::slope, 20, 4}, {Shape::kicker, 8, 1.8f},
    {Shape::flat, 8}, {Shape::hills, 24, 1.6f, 2}, {Shape::slope, 16, -4}, {Shape::hills, 64, 2.8f, 4},
    {Shape::kicker, 11, 2.8f}, {Shape::hills, 28, 0.75f, 11}, {Shape::hills, 22, -2.8f, 1}, {Shape::kicker, 10, 3},
    {Shape::flat, 8}, {Shape::hills, 60, 3.2f, 4}, {Shape::hills, 26, 0.9f, 8}, {Shape::slope, 22, 4.5f},
    {Shape::kicker, 10, 2.6f}, {Shape::hills, 26, 1.8f, 2}, {Shape::slope, 16, -4.5f}, {Shape::kicker, 11, 3.2f},
    {Shape::hills, 24, -3, 1}, {Shape::hills, 64, 3.4f, 4}, {Shape::hills, 30, 1, 9}, {Shape::kicker, 11, 3.4f},
    {Shape::flat, 8}, {Shape::hills, 56, 3.6f, 3}, {Shape::kicker, 11, 3.6f}, {Shape::hills, 24, -3, 1},
    {Shape::hills, 34, 1.1f, 9}, {Shape::kicker, 12, 3.8f}, {Shape::flat, 12},
    // Only for the best
    {Shape::hills, 40, 1.4f, 9}, {Shape::kicker, 12, 4.6f}, {Shape::flat, 6}, {Shape::kicker, 12, 4.8f},
    {Shape::hills, 30, -3.2f, 1}, {Shape::hills, 36, 1.3f, 8}, {Shape::slope, 20, 5}, {Shape::kicker, 12, 5},
    {Shape::slope, 16, -5}, {Shape::hills, 40, 1.5f, 8}, {Shape::kicker, 12, 5.2f}, {Shape::flat, 5},
    {Shape::kicker, 12, 5.4f}, {Shape::hills, 60, 4, 3}, {Shape::hills, 40, 1.6f, 8}, {Shape::kicker, 13, 5.6f},
    {Shape::flat, 5}, {Shape::kicker, 13, 5.8f}, {Shape::flat, 12},
};
// clang-format on

constexpr float kStartX = -14, kFloorY = -3, kPointSpacing = 0.25f, kChunkLength = 16;
/// Level ground behind the start, so that the widest view of the start shows no end to the world.
constexpr float kGroundStartX = kStartX - kChunkLength;
/// How far the ground reaches below its lowest point in each chunk.
constexpr float kGroundDepth = 14;
constexpr float kRunOutLength = 40;
/// The cap of snow is deepest in the middle of each of its scallops; the lowest part of it lies in shade.
constexpr float kSnowDepth = 0.42f, kSnowScallop = 0.16f, kSnowShadeDepth = 0.13f, kInkWidth = 0.07f,
                kSnowEdgeWidth = 0.045f;
constexpr Color kSnow = Color::hex(0xf4f8fd), kSnowShade = Color::hex(0xc9dbef);
constexpr Color kRockTop = Color::hex(0x7c89a3), kRockBottom = Color::hex(0x505b74), kInk = Color::hex(0x3a2a32);

float heightIn(const Stretch& stretch, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float f = t / stretch.length;
    switch (stretch.shape) {
        case Shape::flat: return 0;
        case Shape::slope: return stretch.height * (1 - std::cos(pi * f)) / 2;
        case Shape::hills: return stretch.height * std::pow(std::sin(pi * stretch.count * f), 2.f);
        case Shape::kicker: return stretch.height * f * f;
    }
    return 0;
}

/// The surface from the start to the end of the run-out, and where the finish line lies.
std::vector<Vec2> layCourse(float& finishX) {
    std::vector<Vec2> surface;
    for (float x = kGroundStartX; x < kStartX; x += kPointSpacing) surface.push_back({x, kFloorY});
    float x = kStartX, base = kFloorY;
    for (const Stretch& stretch : kCourse) {
        const int steps = std::max(1, static_cast<int>(std::round(stretch.length / kPointSpacing)));
        for (int i = 0; i < steps; ++i) {
            const float t = stretch.length * static_cast<float>(i) / steps;
            surface.push_back({x + t, base + heightIn(stretch, t)});
        }
        if (stretch.shape == Shape::kicker) {
            surface.push_back({x + stretch.length, base + stretch.height});
        } else if (stretch.shape == Shape::slope) {
            base += stretch.height;
        }
        x += stretch.length;
    }
    finishX = x;
    for (float t = 0; t <= kRunOutLength; t += kPointSpacing) surface.push_back({x + t, base});
    surface.push_back({x + kRunOutLength, base + 6});
    return surface;
}

float snowDepthAt(float x) { return kSnowDepth + kSnowScallop * std::abs(std::sin(x * 1.9f)); }

float pick(int index, int draw) { return Random::hashed(index, draw); }

/// One stretch of ground: rock under a cap of snow, outlined in ink, and solid along its top.
void addGroundChunk(Object& parent, std::span<const Vec2> points) {
    float lowest = INFINITY;
    for (const Vec2 point : points) lowest = std::min(lowest, point.y);
    const float bottom = lowest - kGroundDepth;

    Object& chunk = parent.add("ground");
    chunk.with<EdgeCollider>(std::vector<Vec2>(points.begin(), points.end()),
                             ColliderOptions{.material = PhysicsMaterial{.friction = 1}});
    auto& mesh = chunk.attach<Mesh>();
    // From a share of the snow's depth at each point, less a little, to another such depth or to the bottom.
    const auto band = [&](float fromShare, float fromLess, float toShare, float toLess, Color top, Color under,
                          bool toBottom) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vec2 point : points) {
            const float snow = snowDepthAt(point.x);
            const float lower = toBottom ? bottom : point.y - (snow * toShare - toLess);
            mesh.vertices.push_back({.position = {point.x, point.y - (snow * fromShare - fromLess)}, .color = top});
            mesh.vertices.push_back({.position = {point.x, lower}, .color = under});
        }
        for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
            const int a = first + 2 * i;
            mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    };
    band(1, 0, 0, 0, kRockTop, kRockBottom, true);
    band(0, 0, 1, kSnowShadeDepth, kSnow, kSnow, false);
    band(1, kSnowShadeDepth, 1, 0, kSnowShade, kSnowShade, false);
    chunk.add("edge", {0, 0, -0.01f}).with<Line>(std::vector<Vec2>(points.begin(), points.end()), kInkWidth, kInk);
    std::vector<Vec2> snowEdge;
    snowEdge.reserve(points.size());
    for (const Vec2 point : points) snowEdge.push_back({point.x, point.y - snowDepthAt(point.x)});
    chunk.add("snowEdge", {0, 0, -0.01f}).with<Line>(std::move(snowEdge), kSnowEdgeWidth, kInk);
}

void addCourse(Scene& scene, MountainHealth& game) {
    Object& root = scene.add("course");
    auto& course = root.attach<MountainCourse>();
    course.surface = layCourse(course.finishX);
    game.finishX = course.finishX;

    // One patch of scenery for each stretch of ground, drawn only while it is in view.
    const std::vector<Vec2>& surface = course.surface;
    const int perChunk = static_cast<int>(kChunkLength / kPointSpacing);
    std::vector<Object*> patches;
    for (std::size_t first = 0; first + 1 < surface.size(); first += perChunk) {
        const std::size_t count = std::min<std::size_t>(perChunk + 1, surface.size() - first);
        Object& patch = root.add("patch");
        patch.attach<CullGroup>();
        addGroundChunk(patch, std::span(surface).subspan(first, count));
        patches.push_back(&patch);
    }
    const auto patchAt = [&](float x) -> Object& {
        const auto index = static_cast<std::size_t>(std::max(0.f, (x - kGroundStartX) / kChunkLength));
        return *patches[std::min(index, patches.size() - 1)];
    };

    // Roadside, behind the track, stones set in the rock, and the finish.
    const char* kProps[] = {"scenery/mountains/pine", "games/mountain_health/boulder", "scenery/mountains/barePine",
                            "scenery/mountains/pine", "scenery/mountains/rock"};
    int n = 0;
    for (float x = kStartX + 6; x < course.finishX - 4; x += 6.5f + 3 * std::sin(x * 1.7f)) {
        const float scale = 0.8f + 0.25f * std::sin(x * 0.9f);
        patchAt(x)
            .add("prop", {x, course.heightAt(x) - 0.15f, 2 + 0.01f * (n % 7)})
            .with<Sprite>(kProps[n % 5])
            .scaled(n % 2 ? -scale : scale, scale);
        ++n;
    }
    // Stones, seams and cracks in the rock face, and ice hanging from the snow where the road runs level.
    const char* kFace[] = {"games/mountain_health/stones", "games/mountain_health/crack",
                           "games/mountain_health/strata", "games/mountain_health/crack"};
    n = 0;
    for (float x = kStartX + 2; x < course.finishX + kRunOutLength; x += 1.6f + 2 * pick(n, 0), ++n) {
        const float depth = snowDepthAt(x) + 0.55f + 1.5f * pick(n, 1);
        const float scale = 0.7f + 0.45f * pick(n, 2);
        patchAt(x)
            .add("face", {x, course.heightAt(x) - depth, -0.05f})
            .with<Sprite>(kFace[static_cast<int>(pick(n, 3) * 4)])
            .scaled(pick(n, 4) < 0.5f ? -scale : scale, scale);
        const float slope = course.heightAt(x + 0.4f) - course.heightAt(x - 0.4f);
        if (pick(n, 5) < 0.45f && std::abs(slope) < 0.08f) {
            patchAt(x)
                .add("icicles", {x + 0.6f, course.heightAt(x + 0.6f) - snowDepthAt(x + 0.6f) + 0.04f, -0.03f})
                .with<Sprite>("games/mountain_health/icicles")
                .scaled(0.7f + 0.3f * pick(n, 6));
        }
    }
    // Stakes that mark the road's edge, and banks of snow pushed aside, behind the track.
    for (float x = kStartX + 4; x < course.finishX; x += 9) {
        patchAt(x).add("pole", {x, course.heightAt(x) - 0.12f, 0.6f}).with<Sprite>("games/mountain_health/pole");
    }
    n = 0;
    for (float x = kStartX + 8; x < course.finishX + kRunOutLength; x += 7 + 6 * pick(n, 0), ++n) {
        const float scale = 0.6f + 0.5f * pick(n, 1);
        patchAt(x)
            .add("snowbank", {x, course.heightAt(x) - 0.2f, 0.8f})
            .with<Sprite>("games/mountain_health/snowbank")
            .scaled(pick(n, 2) < 0.5f ? -scale : scale, scale);
    }
    for (int metres = 100; metres < course.finishX; metres += 100) {
        const auto x = static_cast<float>(metres);
        Object& marker = patchAt(x).add("marker", {x, course.heightAt(x) - 0.1f, 1.5f});
        marker.with<Sprite>("games/mountain_health/marker").scaled(0.8f);
        addLabel(marker, "distance", {0, 1.22f}, std::to_string(metres), bodyText({0.95f, 0.4f}));
    }
    patchAt(course.finishX)
        .add("finish", {course.finishX, course.heightAt(course.finishX) - 0.1f, 1})
        .with<Sprite>("games/mountain_health/finish");
    for (Object* patch : patches) patch->get<CullGroup>().fit(1);
}

/// Rows of coins above the ground, here and there along the course.
void addCoins(const MountainCourse& course) {
    const Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger);
    for (float x = 30; x < course.finishX - 10; x += 55 + 15 * std::sin(x * 0.37f)) {
        const int row = 3;
        for (int i = 0; i < row; ++i) {
            const float at = x + 0.9f * i;
            instantiate(coin, {at, course.heightAt(at) + 1.1f, -0.2f}).scaled(0.8f).name = "coin";
        }
    }
}

constexpr Vec3 kBikeStart{-8, -1.8f, -0.5f};
constexpr float kWheelRadius = 0.37f, kHalfWheelbase = 1, kHubDrop = 0.45f;
/// Holding a lean spins the frame up to about the tilting rate over this; let go, and the spin soon dies, so that a
/// flip can be stopped with its wheels down.
constexpr float kFrameSpinDrag = 2.5f;
/// The drawn tyre, to where its tread meets the ground.
constexpr float kWheelArtRadius = 0.56f;

Object& addWheel(Scene& scene, MountainHealth& game, std::string name, Rigidbody& frame, float side) {
    Object& wheel = scene.add(std::move(name), kBikeStart + Vec3{side * kHalfWheelbase, -kHubDrop, 0.2f});
    wheel.with<Rigidbody>(BodyOptions{.mass = 0.4f, .angularDrag = 0.2f})
        .with<CircleCollider>(kWheelRadius, ColliderOptions{.material = PhysicsMaterial{.friction = 1.6f}})
        .with<WheelJoint>(frame, Suspension{.frequency = 3.5f, .dampingRatio = 0.6f})
        .with<TriggerSender>(game.object());
    auto& blur = wheel.attach<WheelBlur>();
    blur.groundFrom = kWheelRadius + 0.05f;
    blur.groundTo = kWheelRadius + 0.15f;
    blur.sprite = wheel.add("art").scaled(kWheelRadius / kWheelArtRadius).attach<Sprite>("games/mountain_health/wheel");
    return wheel;
}

void addBike(Scene& scene, MountainHealth& game) {
    Object& bike = scene.add("bike", kBikeStart);
    auto& frame = bike.attach<Rigidbody>(BodyOptions{.mass = 2, .angularDrag = kFrameSpinDrag});
    bike.with<PolygonCollider>(
            std::vector<Vec2>{{-1.2f, -0.1f}, {-0.3f, -0.3f}, {0.6f, -0.3f}, {1.1f, 0.1f}, {0.7f, 0.4f}, {-0.9f, 0.3f}})
        .with<TriggerSender>(game.object());
    bike.add("art").with<Sprite>("games/mountain_health/bike");
    game.bikeBody = frame;

    Object& inside = bike.add("inside", {-0.25f, 0.05f, -0.2f});
    Object& rider = inside.add("player").scaled(0.5f);
    AnimationAvatarNoXML& duck = makeDuck(rider, {.state = "ride", .clips = "mountain_health", .shadow = false});
    rider.with<CircleCollider>(0.72f, ColliderOptions{.offset = {0.25f, 1.62f}})
        .with<CircleCollider>(0.7f, ColliderOptions{.offset = {-0.1f, 0.95f}});
    game.inside = inside;
    game.eyeTop = duck.eyeTop;
    game.eyeBottom = duck.eyeBottom;
    game.hurtEye = duck.eyeHurt;
    game.wing = duck.wingTop;

    Object& back = addWheel(scene, game, "backwheel", frame, -1);
    back.get<WheelBlur>().backWheel = true;
    addWheel(scene, game, "frontwheel", frame, 1);

    Object& spray = scene.add("dirt", kBikeStart + Vec3{-kHalfWheelbase, -1, 0.3f}).with<BikeDirt>(back);
    back.get<WheelBlur>().dirt = spray.attach<ParticleEmitter>(ParticleOptions{
        .images = {"fx/puff", "fx/dust"},
        .loop = true,
        .box = {0.3f, 0.1f},
        .direction = 150,
        .spread = 40,
        .lifetime = {0.3f, 0.6f},
        .speed = {1.5f, 3.5f},
        .size = {0.25f, 0.55f},
        .spin = {-90, 90},
        .colors = {kSnow, kSnowShade},
        .gravity = 3,
        .drag = 2,
    });
}

}  // namespace

void buildMountainHealth(Scene& scene) {
    addTrainingFrame(scene, {.touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    addBackdrop(scene, "games/mountain_health");

    auto& game = scene.camera().object().attach<MountainHealth>();
    scene.camera().object().setPosition({kBikeStart.x + 5, 0, -10});
    addCourse(scene, game);
    addCoins(*scene.find<MountainCourse>());
    addBike(scene, game);
}

}  // namespace mire
