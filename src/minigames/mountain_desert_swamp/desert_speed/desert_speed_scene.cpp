/*
 * Assembles the dune ride and wires its parts together: the night's wheel under the camera, the
 * board with its rider, the camera's follower and the dunes. DS_Game is made first, because the
 * rider keeps a reference to it, and then receives the wheel and the board. The dunes can come
 * last, since the board's starting height is computed from the static path function and not from
 * the terrain objects. Two small behaviours here fit the backdrop and the wheel to the moving,
 * zooming camera.
 */
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/groups.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"
#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"
#include "shell/backdrop.h"
#include "shell/behaviours/path_terrain.h"
#include "shell/widgets/hud.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Tuning
/// Units a second: the dusk starts 300 units behind and gains on a board that dawdles.
constexpr float kInitialSunSpeed = 14, kFinalSunSpeed = 30;
// Without friction the board glides freely during the run; DS_Player swaps in the second material
// when the run is over.
constexpr PhysicsMaterial kPlaying{.friction = 0, .bounciness = 0}, kGameOver{.friction = 1, .bounciness = 0.1f};
constexpr float kBoardDrag = 0.02f, kBoardAngularDrag = 0.3f;

// Layout, in the units of a view at least 20 high.
constexpr float kStartX = 1;
constexpr Vec2 kWheelOffset{0.8f, -0.45f};
// The turning of the wheel art in desert_speed.cpp uses a constant of its own with the same value.
// If the two differ, the wheels seem to slip.
constexpr float kWheelRadius = 0.3f;
/// From the deck to the middle of the rider's body, and from there to its feet, head and belly.
constexpr Vec2 kRiderSeat{0, 0.85f};
constexpr float kDuckScale = 0.75f, kFeetBelowSeat = -0.72f;
// The head's top lies 1.1 above the seat, so the rider's upward ray of 1.2 reaches about 0.1 past
// it. A bigger head or a higher one needs a longer ray.
constexpr Vec2 kHead{0.15f, 0.62f}, kBelly{0, -0.05f};
constexpr float kHeadRadius = 0.48f, kBellyRadius = 0.55f;

// Look
constexpr Color kSand = Color::hex(0xe5a552), kDeepSand = Color::hex(0xc98a45), kInk = Color::hex(0x3a2a32);
constexpr Color kSandShine = Color::hex(0xf5cc7e);
constexpr Color kDusk = Color::hex(0xf27a5e), kNight = Color::hex(0x2b2150);
constexpr float kCrestWidth = 0.16f, kShineWidth = 0.6f;
/// Ripples and props kept by each segment of the dunes.
constexpr int kRipples = 5, kProps = 2;
/// The night's wheel, in the units of the HUD: its hub, its reach, and how far its sun runs ahead of it.
constexpr Vec3 kNightHub{0, -6.5f, 88};
constexpr float kNightReach = 40, kSunLead = 55, kSunReach = 11;

/// Keeps the far scenery at the height of the view, so that it rides along as the dunes fall away.
class FollowCameraHeight : public Behaviour {
public:
    void lateUpdate() override {
        const Vec3 place = object().position();
        // Only the height is taken from the camera; x and depth stay as other code left them.
        object().setPosition({place.x, Camera::main().object().position().y, place.z});
    }
};

/// Keeps the night's wheel the same size and in the same place in the view while the camera zooms.
class DS_UIScaler : public Behaviour {
public:
    void start() override { home_ = object().localPosition(); }
    void lateUpdate() override {
        scaleWithCamera(object());
        // Scaling starts from the stored home each frame, as scaling the current position would
        // compound. In a view twice the interface's height, a home y of -6.5 becomes -13 and looks
        // unmoved. Depth is left alone.
        const float scale = Camera::main().orthographicSize / kInterfaceHalfHeight;
        object().setLocalPosition({home_.x * scale, home_.y * scale, home_.z});
    }

private:
    Vec3 home_;
};

Template segmentTemplate() {
    return {
        "dune", [](Object& dune) {
            // The ground checks of the board and the rider look for this tag. Without it the board
            // would count as airborne for good and no crash would be noticed.
            dune.tagged("Ground").attach<CullGroup>();
            auto& segment = dune.attach<DS_TerrainSegment>();
            // The path, like the lines and the shade below, starts empty, because the shape
            // depends on the slot. DS_TerrainGenerator fills them all when it places the segment,
            // and again whenever it moves it to another slot.
            segment.terrain = dune.attach<PathTerrain>(
                std::vector<Vec2>{}, PathTerrain::Style{.fillColor = kSand, .edgeColor = kSand, .edgeWidth = 0});
            segment.shade = dune.add("shade", {0, 0, -0.05f}).attach<Mesh>(Image{}, kDeepSand);
            for (int i = 0; i < kRipples; ++i) {
                // The number of ripples and props is fixed here; a recycled segment moves and
                // restyles the same sprites instead of making new ones.
                segment.ripples.push_back(
                    dune.add("ripple", {0, 0, -0.07f}).attach<Sprite>("games/desert_speed/ripple", kDeepSand));
            }
            segment.shine = dune.add("shine", {0, 0, -0.1f}).with<Line>(std::vector<Vec2>{}, kShineWidth, kSandShine);
            for (int i = 0; i < kProps; ++i) {
                segment.props.push_back(dune.add("prop", {0, 0, -0.25f}).attach<Sprite>("games/desert_speed/stone"));
            }
            segment.crest = dune.add("crest", {0, 0, -0.2f}).with<Line>(std::vector<Vec2>{}, kCrestWidth, kInk);
        }};
}

void addDunes(Scene& scene) {
    Object& dunes = scene.add("dunes", {0, 0, 1});
    auto& generator = dunes.attach<DS_TerrainGenerator>();
    // The generator's awake() instantiates this template once for each segment, so it has to be
    // set before awake() runs.
    generator.segmentTemplate = segmentTemplate();
    // Set a little deeper than the segments. The generator redraws it each frame to fill the view
    // beneath them.
    generator.bedrock = dunes.add("bedrock", {0, 0, 0.5f}).attach<Mesh>(Image{}, kDeepSand);
}

/// Half a disc of night about the hub, with a glow of dusk on its leading edge, and the sun running ahead of it.
Object& addNight(Scene& scene) {
    Object& hub = scene.camera().object().add("sunDown", kNightHub);
    hub.with<DS_UIScaler>();
    Mesh& night = hub.add("night").attach<Mesh>();
    constexpr int kSteps = 36;
    for (int i = 0; i <= kSteps; ++i) {
        // The steps are 5 degrees apart and run from 180 to 360, so at a turn of 0 the half disc
        // hangs below the hub. A turn of -180 lifts it fully above.
        const float angle = 180 + 180.f * i / kSteps;
        // The glow fades out within 6 degrees of the leading edge: it is 1 at 180, about 0.17 at
        // 185 and 0 from 190 on.
        const float glow = std::clamp(1 - (angle - 180) / 6, 0.f, 1.f);
        const Color shade = lerp(kNight.withAlpha(0.78f), kDusk.withAlpha(0.5f), glow);
        // The hub's vertex is repeated at every step so that it can carry that step's colour; one
        // shared vertex would smear the glow across the whole disc.
        night.vertices.push_back({.position = {}, .color = shade});
        night.vertices.push_back({.position = Vec2::fromAngle(angle) * kNightReach, .color = shade});
        // The first pair has no predecessor to join. At step 1, `at` is 2 and the triangles are 0,
        // 1, 3 and 0, 3, 2.
        if (i == 0) continue;
        const int at = 2 * i;
        night.triangles.insert(night.triangles.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    }
    // The sun starts at 125 degrees, up and to the left of the hub. As a child of the hub it turns
    // along, and sinks to the hub's level at a turn of -125, when the dusk is 50 units behind.
    hub.add("sun", {Vec2::fromAngle(180 - kSunLead) * kSunReach, 1}).with<Sprite>("games/desert_speed/sun");
    return hub;
}

/// The board, its wheels and its rider. Returns the board's root.
Object& addBoard(Scene& scene, DS_Game& game) {
    // The wheels reach 0.75 below the root, so adding 0.8 to the path's height at the start leaves
    // their undersides 0.05 above it.
    const float startY = DS_TerrainGenerator::GetPathPosY(kStartX) - kWheelOffset.y + kWheelRadius + 0.05f;
    Object& board = scene.add("player", {kStartX, startY, -0.5f});
    board.with<Rigidbody>(BodyOptions{.drag = kBoardDrag, .angularDrag = kBoardAngularDrag});
    auto& rules = board.attach<DS_Player>();
    rules.playingMat = kPlaying;
    rules.gameOverMat = kGameOver;
    // The wheels' colliders hang on the root and their sprites on the deck. In a crash the sprites
    // can thus fall with the deck while these colliders are switched off.
    rules.wheel0 = board.add("wheel0", {-kWheelOffset.x, kWheelOffset.y}).attach<CircleCollider>(kWheelRadius);
    rules.wheel1 = board.add("wheel1", kWheelOffset).attach<CircleCollider>(kWheelRadius);

    Object& ski = board.add("ski", {0, 0, 0.1f}).with<Sprite>("games/desert_speed/deck");
    // Disabled during the ride, so that the wheels alone carry the board; DS_PlayerBody::End()
    // enables it once the deck has come loose.
    ski.with<BoxCollider>(Vec2{2.3f, 0.3f}).get<BoxCollider>().setEnabled(false);
    rules.wheelArt0 =
        ski.add("wheelArt0", {-kWheelOffset.x, kWheelOffset.y, -0.05f}).with<Sprite>("games/desert_speed/wheel");
    rules.wheelArt1 =
        ski.add("wheelArt1", {kWheelOffset.x, kWheelOffset.y, -0.05f}).with<Sprite>("games/desert_speed/wheel");
    // The spray sits behind and below the rear wheel. It doesn't start by itself, because
    // DS_Player plays and stops it as the board touches and leaves the ground.
    rules.sandParticles = board.add("spray", {-kWheelOffset.x - 0.2f, kWheelOffset.y - 0.2f, 0.2f})
                              .attach<ParticleEmitter>(ParticleOptions{.images = {"fx/dust", "fx/dot"},
                                                                       .rate = 40,
                                                                       .loop = true,
                                                                       .autoPlay = false,
                                                                       .box = {0.3f, 0.1f},
                                                                       .direction = 150,
                                                                       .spread = 40,
                                                                       .lifetime = {0.3f, 0.6f},
                                                                       .speed = {2, 5},
                                                                       .size = {0.15f, 0.4f},
                                                                       .colors = {Color::hex(0xf6d79a), kSand},
                                                                       .gravity = 6,
                                                                       .drag = 2});

    Object& seat = board.add("rider", kRiderSeat);
    seat.add("head", kHead).with<CircleCollider>(kHeadRadius);
    seat.add("belly", kBelly).with<CircleCollider>(kBellyRadius);
    Object& duck = seat.add("duck", {0, kFeetBelowSeat, 0.05f}).scaled(kDuckScale);
    rules.duck = makeDuck(duck, {.state = "ride", .clips = "desert_speed", .shadow = false});
    // The animator can be fetched only after makeDuck() has dressed the object, which is bare
    // until then.
    rules.rider = duck.get<AnimationControl>().animator();
    auto& rider = seat.attach<DS_PlayerBody>();
    rider.game = game;
    rider.duck = rules.duck;
    rider.ski = ski;
    return board;
}

}  // namespace

void buildDesertSpeed(Scene& scene) {
    // The two bands match the halves of the screen that desert_speed.cpp reads: the left one spins
    // the board and the right one dives.
    addTrainingFrame(scene, {.touchBands = {{0, 0.5f, 135}, {0.5f, 1, 270}}});
    addBackdrop(scene, "games/desert_speed").object().with<FollowCameraHeight>();

    auto& game = scene.add("game").attach<DS_Game>();
    game.intialSunSpeed = kInitialSunSpeed;
    game.finalSunSpeed = kFinalSunSpeed;
    game.sunDown = addNight(scene);
    Object& board = addBoard(scene, game);
    // The chase uses both `sunDown` and `player` from its first pass without testing them, so both
    // must be set before DS_Game starts.
    game.player = board;

    // The follower reads this body every frame without a null test, so the board has to exist by
    // now.
    scene.camera().object().attach<DS_CamFollow>().duckRB = board.get<Rigidbody>();
    addDunes(scene);
}

}  // namespace mire
