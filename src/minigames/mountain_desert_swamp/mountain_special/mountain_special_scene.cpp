#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"
#include "shell/backdrop.h"
#include "shell/tween/animate2.h"
#include "training/training_frame.h"

namespace mire {
namespace {

/// A flat top to land on: a pillar that reaches down out of sight, or a floating slab.
struct Ledge {
    float x, top, width;
    bool floating = false;
};
/// One 28-unit stretch of the mountain, in its own space: ledges, and coins to catch in the air.
struct Section {
    std::vector<Ledge> ledges;
    std::vector<Vec2> coins;
};

// Each begins with a ledge near its left edge and leaves a gap of a few units at its right, so that any may follow any.
// clang-format off
const std::vector<Section> kSections = {
    // Up the stairs
    {{{1.8f, -2.6f, 3.2f}, {6.6f, -1.9f, 2.2f}, {11.2f, -1.1f, 2.2f}, {15.8f, -0.4f, 2.2f}, {20.6f, -1.2f, 2.4f},
      {25, -2.2f, 2.4f}},
     {{9, 1.4f}, {13.6f, 2.2f}, {18.2f, 2.6f}}},
    // Wide gaps
    {{{1.8f, -2.4f, 3.4f}, {9, -2.2f, 2.8f}, {16.4f, -2.6f, 3}, {23.6f, -2, 3.2f}},
     {{5.4f, 1.4f}, {12.7f, 1.7f}, {20, 1.5f}}},
    // Stepping stones
    {{{1.6f, -2.6f, 2.8f}, {5.4f, -2.2f, 1.4f}, {8.8f, -2.8f, 1.4f}, {12.2f, -2.1f, 1.4f}, {15.8f, -2.6f, 1.4f},
      {19.4f, -1.9f, 1.4f}, {23.8f, -2.4f, 2.6f}},
     {{3.5f, -0.6f}, {10.5f, -0.5f}, {17.6f, -0.3f}}},
    // The spire
    {{{2, -2.6f, 3.6f}, {8, -1.2f, 2}, {14, 0.8f, 2.2f}, {20.4f, -1.4f, 2.4f}, {25.4f, -2.6f, 2.6f}},
     {{11, 2.6f}, {17.2f, 3.2f}, {17.9f, 3}, {16.5f, 3}}},
    // Floating slabs
    {{{1.8f, -2.5f, 3.2f}, {7, -1.4f, 2.2f, true}, {12, -0.2f, 2.2f, true}, {17.2f, -1.6f, 2.2f, true},
      {22.6f, -0.6f, 2.4f, true}},
     {{9.5f, 1.6f}, {14.6f, 2.4f}, {19.9f, 1.6f}}},
    // Down the cliff
    {{{3, -0.6f, 5.6f}, {10.2f, -2.8f, 2.6f}, {15.4f, -1.6f, 1.8f}, {19.6f, -2.9f, 2}, {24.4f, -1.8f, 2.8f}},
     {{7.2f, 1}, {12.8f, 0.6f}, {22, 0.4f}}},
    // Long and short
    {{{1.6f, -2.4f, 2.8f}, {5.2f, -2, 1.6f}, {12.4f, -1.8f, 3}, {16.2f, -2.6f, 1.6f}, {23.4f, -1.6f, 3.4f}},
     {{8.8f, 2}, {19.8f, 2.2f}}},
};
// clang-format on

constexpr float kPillarBottom = -14, kSlabDepth = 1.1f;
/// The marker's share of its ledge: a landing on it is perfect.
constexpr float kMarkerShare = 0.35f, kLeastMarker = 0.8f;
/// The duck's body, and how far its feet are below it.
constexpr float kDuckScale = 0.55f, kFeetBelow = 1.15f;
constexpr float kDuckRadius = 0.45f, kDuckHeight = 1.3f;
/// So that a duck that comes down on an edge slides off it.
constexpr PhysicsMaterial kSlick{.friction = 0};

/// Cracks, stones and seams on the face of a pillar, the same for the same pillar each time it is laid.
void addMarks(Object& section, const Ledge& ledge, float height) {
    constexpr const char* kMarks[] = {"games/mountain_special/crack", "games/mountain_special/stones",
                                      "games/mountain_special/strata"};
    constexpr float kBelowTop = 1.1f, kMarkGap = 1.25f, kSideMargin = 0.5f;
    const float reach = std::max(0.f, ledge.width / 2 - kSideMargin);
    auto seed = static_cast<int>(ledge.x * 13 + ledge.top * 7);
    for (float below = kBelowTop; below < std::min(height, 9.f); below += kMarkGap, ++seed) {
        const float across = std::sin(static_cast<float>(seed) * 2.3f),
                    shape = std::sin(static_cast<float>(seed) * 1.7f);
        const auto kind = static_cast<std::size_t>((shape + 1) / 2 * 2.99f);
        const float scale = 1.05f + 0.25f * std::cos(static_cast<float>(seed) * 0.9f);
        section.add("mark", {ledge.x + across * reach * 0.8f, ledge.top - below - 0.4f * shape, 0.45f})
            .scaled(across < 0 ? -scale : scale, scale)
            .with<Sprite>(kMarks[kind]);
    }
}

void addLedge(Object& section, const Ledge& ledge) {
    const float bottom = ledge.floating ? ledge.top - kSlabDepth : kPillarBottom;
    const float height = ledge.top - bottom;
    Object& rock = section.add("ledge", {ledge.x, ledge.top - height / 2, 0.5f});
    rock.with<Sprite>(ledge.floating ? "games/mountain_special/slab" : "games/mountain_special/pillar",
                      Vec2{ledge.width, height});
    rock.with<BoxCollider>(Vec2{ledge.width - 0.1f, height});
    if (!ledge.floating) addMarks(section, ledge, height);

    const float markerWidth = std::max(kLeastMarker, ledge.width * kMarkerShare);
    section.add("jumpPoint", {ledge.x, ledge.top + 0.01f, 0.4f})
        .with<Sprite>("games/mountain_special/target")
        .with<BoxCollider>(Vec2{markerWidth, 0.06f}, ColliderOptions{.offset = {0, -0.03f}})
        .with<JumpPoint>();
}

Template sectionTemplate(const Section& layout, int number) {
    return {"section" + std::to_string(number), [layout](Object& section) {
                for (const Ledge& ledge : layout.ledges) addLedge(section, ledge);
                const Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger);
                for (const Vec2 at : layout.coins) instantiate(coin, section, {at, -0.3f});
            }};
}

/// Only the target is marked, for a landing on another ledge pays nothing.
void addTargetMark(Scene& scene, MountainJump& duck) {
    constexpr float kDepth = 0.4f, kPictureWidth = 1.2f;
    constexpr int kPopFrames = 18;
    Object& mark = scene.add("targetMark", {0, 0, kDepth});
    Object& picture = mark.add("picture").with<Sprite>("games/mountain_special/target");
    picture.attach<BounceIn>(kPopFrames).disableAfter = false;
    picture.setActive(false);
    auto& shows = mark.attach<TargetMark>();
    shows.duck = duck;
    shows.picture = picture;
    shows.pictureWidth = kPictureWidth;
}

Template dotTemplate() {
    return {"dot", [](Object& dot) { dot.with<Sprite>("games/mountain_special/dot"); }};
}

MountainJump& addDuck(Scene& scene) {
    const Ledge& start = kSections.front().ledges.front();
    Object& body = scene.add("player", {start.x + MountainJumpLevelGenerate::kFirstX, start.top + kFeetBelow, -0.5f});
    body.with<Rigidbody>(BodyOptions{.type = BodyType::kinematic, .freezeRotation = true})
        .with<CircleCollider>(kDuckRadius, ColliderOptions{.offset = {0, kDuckRadius - kFeetBelow}, .material = kSlick})
        .with<CircleCollider>(
            kDuckRadius, ColliderOptions{.offset = {0, kDuckHeight - kDuckRadius - kFeetBelow}, .material = kSlick});
    Object& inside = body.add("inside", {0, -kFeetBelow});
    Object& rig = inside.add("duck").scaled(kDuckScale);
    auto& game = body.attach<MountainJump>();
    game.rb2d = body.get<Rigidbody>();
    game.inside = inside;
    game.duck = makeDuck(rig, {.clips = "mountain_special", .shadow = false});
    game.moves = rig.get<AnimationControl>();
    return game;
}

}  // namespace

void buildMountainSpecial(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/mountain_special");

    auto& levels = scene.add("levels").attach<MountainJumpLevelGenerate>();
    for (int i = 0; i < static_cast<int>(kSections.size()); ++i) {
        levels.levelSections.push_back(sectionTemplate(kSections[i], i));
    }
    levels.startHeight = kFeetBelow;

    MountainJump& game = addDuck(scene);
    levels.duck = game;
    game.lineDot = dotTemplate();
    game.lineLength = 45;
    game.jumpSpeed = {0.13f, 0.22f};
    game.scalar = 10;
    // A dot is a fiftieth of a second on: the world's pull times that step squared.
    const float dotSeconds = 1 / (scene.camera().orthographicSize * game.scalar);
    game.gravity = Physics::gravity * (dotSeconds * dotSeconds);

    addTargetMark(scene, game);

    auto& camera = scene.camera().object().attach<MountainJumpCamera>();
    camera.mountainJump = game;
    camera.targetPosition = {0, 0.4f};
    camera.smoothTime = 0.45f;
    scene.camera().object().setPosition({game.object().position().x + 4, 0.4f, -10});
}

}  // namespace mire
