#include <cmath>
#include <cstdint>

#include "engine/camera.h"
#include "engine/draw/groups.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout
constexpr Vec3 kDuckStart{-6, 0, 0};
constexpr float kDuckScale = 0.45f, kDuckRadius = 0.3f;
/// From the glider's middle, about which it turns, to the duck's feet.
constexpr Vec2 kDuckFeet{-0.05f, -0.42f};

// Tuning: units a second added each second, and the fastest glide.
constexpr float kSpeedGainPerSecond = 0.2f, kFastest = 19;

// The walls of the pass, in pieces of this many samples, reaching this far beyond their edge.
constexpr std::size_t kSamplesPerPiece = 40;
constexpr float kWallDepth = 12;
constexpr float kZWall = 3, kZSpike = 2.6f, kZBoulder = 2.2f, kZCoin = 1, kZFinish = 2.8f;

constexpr Color kRock = Color::hex(0x67718f), kRockShade = Color::hex(0x545c79), kRockShine = Color::hex(0x8993b2);
constexpr Color kSnow = Color::hex(0xf6f9ff), kSnowShade = Color::hex(0xc9d9ef), kInk = Color::hex(0x3a2a32);

/// The sprites' own sizes: a spike is 1.1 across its base and 2 long, a boulder's body 1 across.
constexpr float kSpikeArtWidth = 1.1f, kSpikeArtHeight = 2, kBoulderArtRadius = 0.5f;
/// How much of a drawing its collider covers, to forgive a graze.
constexpr float kSpikeSolidWidth = 0.85f, kSpikeSolidHeight = 0.94f, kBoulderSolid = 0.88f;
/// Spikes stand this far into their wall, so that no slope shows under them.
constexpr float kSpikeRoot = 0.35f;

/// The cap of snow on the floor is deepest in the middle of each of its scallops; its lowest part lies in shade.
constexpr float kSnowDepth = 0.4f, kSnowScallop = 0.14f, kSnowShadeDepth = 0.12f;
/// Marks in the rock: how far apart, and how deep below the edge's snow or shine.
constexpr float kMarkGap = 1.8f, kMarkGapSpread = 2.2f, kMarkBelow = 0.7f, kMarkSpread = 2.2f;
constexpr const char* kMarks[] = {"games/mountain_speed/stones", "games/mountain_speed/crack",
                                  "games/mountain_speed/strata", "games/mountain_speed/crack"};

float snowDepthAt(float x) { return kSnowDepth + kSnowScallop * std::abs(std::sin(x * 0.8f)); }

float pick(int index, int draw) { return Random::hashed(index, draw); }

/// The floor's cap of snow: white over a band of shade, with a scalloped lower edge in ink.
void addSnowCap(Object& piece, const std::vector<Vec2>& edge) {
    Mesh& snow = piece.add("snow", {0, 0, -0.02f}).attach<Mesh>();
    std::vector<Vec2> under;
    for (const Vec2 top : edge) {
        const float depth = snowDepthAt(top.x);
        snow.vertices.push_back({.position = top, .color = kSnow});
        snow.vertices.push_back({.position = top - Vec2{0, depth - kSnowShadeDepth}, .color = kSnow});
        snow.vertices.push_back({.position = top - Vec2{0, depth - kSnowShadeDepth}, .color = kSnowShade});
        snow.vertices.push_back({.position = top - Vec2{0, depth}, .color = kSnowShade});
        under.push_back(top - Vec2{0, depth});
        const int n = static_cast<int>(snow.vertices.size());
        if (n <= 4) continue;
        for (const int band : {n - 8, n - 6}) {
            snow.triangles.insert(snow.triangles.end(), {band, band + 1, band + 4, band + 1, band + 5, band + 4});
        }
    }
    piece.add("snowEdge", {0, 0, -0.03f}).with<Line>(std::move(under), 0.045f, kInk);
}

/// Cracks, seams and stones set in the rock below the edge, or above it in the overhang.
void addMarks(Object& piece, const std::vector<Vec2>& edge, bool floor) {
    const float away = floor ? -1 : 1, from = edge.front().x, to = edge.back().x;
    auto n = static_cast<int>(from * 7);
    for (float x = from + kMarkGap * pick(n, 9); x < to; x += kMarkGap + kMarkGapSpread * pick(n, 0), ++n) {
        const auto at = static_cast<std::size_t>((x - from) / MountainSpeedCourse::kStep);
        const float surface = edge[std::min(at, edge.size() - 1)].y;
        const float below = (floor ? snowDepthAt(x) : 0.3f) + kMarkBelow + kMarkSpread * pick(n, 1);
        const float scale = 0.85f + 0.45f * pick(n, 2);
        piece.add("mark", {x, surface + away * below, -0.005f})
            .scaled(pick(n, 3) < 0.5f ? -scale : scale, scale)
            .with<Sprite>(kMarks[static_cast<int>(pick(n, 4) * 4)]);
    }
}

std::vector<Vec2> shifted(const std::vector<Vec2>& points, float dy) {
    std::vector<Vec2> moved = points;
    for (Vec2& point : moved) point.y += dy;
    return moved;
}

/// One piece of the floor or of the overhang: rock to beyond the view, with its edge drawn and solid.
void addWallPiece(Scene& scene, const std::vector<float>& heights, std::size_t first, std::size_t last, bool floor) {
    const float away = floor ? -1 : 1;
    std::vector<Vec2> edge;
    Object& piece = scene.add(floor ? "floor" : "overhang", {0, 0, kZWall}).tagged("Wall");
    Mesh& rock = piece.attach<Mesh>(Image{}, kRock);
    for (std::size_t i = first; i <= last; ++i) {
        const Vec2 top{MountainSpeedCourse::kStart + static_cast<float>(i) * MountainSpeedCourse::kStep, heights[i]};
        edge.push_back(top);
        rock.vertices.push_back({.position = top});
        rock.vertices.push_back({.position = top + Vec2{0, away * kWallDepth}});
        if (i == first) continue;
        const int n = static_cast<int>(rock.vertices.size());
        rock.triangles.insert(rock.triangles.end(), {n - 4, n - 3, n - 2, n - 3, n - 1, n - 2});
    }
    piece.attach<CullGroup>();
    if (floor) {
        piece.add("shade", {0, 0, -0.01f}).with<Line>(shifted(edge, -0.8f), 0.5f, kRockShade);
        addSnowCap(piece, edge);
    } else {
        piece.add("shade", {0, 0, -0.01f}).with<Line>(shifted(edge, away * 0.55f), 0.5f, kRockShade);
        piece.add("shine", {0, 0, -0.02f}).with<Line>(shifted(edge, 0.16f), 0.12f, kRockShine);
    }
    addMarks(piece, edge, floor);
    piece.add("outline", {0, 0, -0.04f}).with<Line>(edge, 0.06f, kInk);
    piece.with<EdgeCollider>(edge);
    piece.get<CullGroup>().fit(1);
}

void addWalls(Scene& scene, const MountainSpeedCourse& course) {
    for (std::size_t first = 0; first + 1 < course.floor.size(); first += kSamplesPerPiece) {
        const std::size_t last = std::min(first + kSamplesPerPiece, course.floor.size() - 1);
        addWallPiece(scene, course.floor, first, last, true);
        addWallPiece(scene, course.ceiling, first, last, false);
    }
}

void addSpike(Scene& scene, const MountainSpeedCourse::Spike& spike) {
    const float width = spike.corners()[1].x - spike.corners()[0].x;
    const float down = spike.hanging ? -1 : 1;
    const float height = spike.height + kSpikeRoot;
    Object& rock = scene.add(spike.hanging ? "stalactite" : "crag", {spike.base - Vec2{0, down * kSpikeRoot}, kZSpike})
                       .tagged("Breakable");
    rock.scaled(width / kSpikeArtWidth, height / kSpikeArtHeight);
    rock.with<Sprite>(spike.hanging ? "games/mountain_speed/stalactite" : "games/mountain_speed/crag");
    const float halfBase = kSpikeArtWidth / 2 * kSpikeSolidWidth;
    rock.with<PolygonCollider>(
        std::vector<Vec2>{{-halfBase, 0}, {halfBase, 0}, {0, down * kSpikeArtHeight * kSpikeSolidHeight}});
}

void addBoulder(Scene& scene, const MountainSpeedCourse::Boulder& boulder) {
    scene.add("boulder", {boulder.centre, kZBoulder})
        .tagged("Breakable")
        .scaled(boulder.radius / kBoulderArtRadius)
        .rotated(boulder.centre.x * 37)
        .with<Sprite>("games/mountain_speed/boulder")
        .with<CircleCollider>(kBoulderArtRadius * kBoulderSolid);
}

void addCoins(const MountainSpeedCourse& course) {
    const Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger).with<MSCoin>();
    for (const Vec2 place : course.coins) instantiate(coin, {place, kZCoin}).name = "coin";
}

/// A flag on the floor and a line of pennants up to the overhang; passing it wins.
void addFinish(Scene& scene, const MountainSpeedCourse& course) {
    const float x = MountainSpeedCourse::kFinish, low = course.floorY(x), high = course.ceilingY(x);
    scene.add("finish", {x, (low + high) / 2}).with<BoxCollider>(Vec2{0.4f, high - low}, kTrigger);
    scene.add("finishFlag", {x - 0.4f, low - 0.05f, kZFinish}).with<Sprite>("games/mountain_speed/finishFlag");
    Object& line = scene.add("finishLine", {x, 0, kZFinish + 0.1f});
    line.with<Line>(std::vector<Vec2>{{0, low}, {0, high}}, 0.05f, kInk);
    constexpr std::array kColours{Color::hex(0xe5564b), Color::hex(0xffd23e), Color::hex(0x3d7fd6)};
    int i = 0;
    for (float y = high - 0.1f; y > low + 0.3f; y -= 0.5f, ++i) {
        line.add("pennant", {0.02f, y, -0.01f})
            .rotated(90)
            .with<Sprite>("games/mountain_speed/pennant", kColours.at(static_cast<std::size_t>(i) % kColours.size()));
    }
}

void addGlider(Scene& scene, MountainSpeed& game) {
    Object& player = scene.add("player", kDuckStart).tagged("Duck");
    player.with<Rigidbody>(BodyOptions{.gravityScale = 0, .freezeRotation = true, .continuous = true})
        .with<CircleCollider>(kDuckRadius);
    game.player = player;
    game.darkness = player.add("darkness", {-0.2f, 0, 0.2f}).with<Trail>(0.3f, 0.22f, Color{1, 1, 1, 0.8f});
    Object& glider = player.add("glider");
    game.glider = glider;
    Object& duck = glider.add("duck", {kDuckFeet, 0}).scaled(kDuckScale);
    game.duck = makeDuck(duck, {.state = "glide", .clips = "mountain_speed", .shadow = false});
}

}  // namespace

void buildMountainSpeed(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/mountain_speed");

    auto& game = scene.camera().object().attach<MountainSpeed>();
    game.speed = {0, kSpeedGainPerSecond, kFastest};
    game.bombFX = Effects::bombBlast();
    scene.camera().object().setPosition(
        {kDuckStart.xy() + MountainSpeed::kCameraLead, scene.camera().object().position().z});

    const MountainSpeedCourse course = layMountainSpeedCourse();
    addWalls(scene, course);
    for (const auto& spike : course.spikes) addSpike(scene, spike);
    for (const auto& boulder : course.boulders) addBoulder(scene, boulder);
    addCoins(course);
    addFinish(scene, course);
    addGlider(scene, game);
}

}  // namespace mire
