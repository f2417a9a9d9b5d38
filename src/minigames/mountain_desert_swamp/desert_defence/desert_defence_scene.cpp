/*
 * Builds the slingshot scene: it attaches DesertDefence to the camera's object, fills in its
 * tuning and templates, then adds the ground, two towers, the slingshot and the duck, storing
 * references to the moving parts in the game. The templates carry looks and bodies only; the game
 * adds the behaviours in awake(), which must therefore run after this setup. Towers follow the
 * view's edges every frame, while the rest stays where it is placed.
 */
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Tuning
constexpr float kCoinRate = 25;
// From a 3 second interval, losing 0.03 each second, the floor of 0.45 is reached after 85
// seconds.
constexpr float kDropsFaster = 0.03f, kFastestDrop = 0.45f;
constexpr float kStoneGravity = 0.25f, kStoneRadius = 0.2f;

// Layout
constexpr float kGroundY = -4.1f;
constexpr Vec2 kDuckFeet{-2.1f, kGroundY};
constexpr float kDuckScale = 0.85f;
/// The slingshot's prongs end this high above its foot, this far to each side.
constexpr Vec2 kProngTip{0.45f, 1.9f};
constexpr float kGripRadius = 1.4f;
/// A tower stands this far in from each edge of the view; its top is this high and wide.
constexpr float kWallInset = 0.95f, kWallTop = 3.1f;
// With a view 7 units to each side, a tower stands at 6.05 and its top spans 5.15 to 6.95, while
// drops start no further out than 5.5. Changing the inset or this width changes how many drops
// land on the walls.
constexpr Vec2 kWallTopSize{1.8f, 0.3f};
constexpr Vec3 kParachute{0, 0.28f, 0.05f};

/// Keeps a tower at its edge of the view, whatever the window's shape.
class DD_WallPlace : public Behaviour {
public:
    // -1 for the left edge, 1 for the right.
    float side = 1;

    explicit DD_WallPlace(float edge) : side(edge) {}

    void lateUpdate() override {
        // Measured from x = 0, so it fits a camera centred there.
        const float x = side * (Camera::main().halfSize().x - kWallInset);
        const Vec3 place = object().position();
        // Moves the tower only when the view's width has changed its place.
        if (place.x != x) object().setPosition({x, place.y, place.z});
    }
};

/// A bomb or a coin that drifts down under a parachute.
Template underParachute(Template look, float radius) {
    // The builder runs for each drop, long after this function has returned, so it holds its own
    // copies of look and radius.
    return {
        look.name, [look, radius](Object& made) {
            look.build(made);
            made.add("parachute", kParachute).with<Sprite>("games/desert_defence/parachute");
            // Gravity is off because DDBomb and DDCoin set the velocity themselves, and frozen
            // rotation keeps the parachute upright. The collider is solid, unlike the stone's,
            // since landing is handled in onCollisionEnter.
            made.with<CircleCollider>(radius).with<Rigidbody>(BodyOptions{.gravityScale = 0, .freezeRotation = true});
        }};
}

Template stoneTemplate() {
    return {"stone", [](Object& stone) {
                // A trigger, because DDbullet scores in onTriggerEnter; it also lets the stone
                // pass through what it does not score.
                stone.with<Sprite>("games/desert_defence/stone").with<CircleCollider>(kStoneRadius, kTrigger);
                stone.with<Rigidbody>(BodyOptions{.gravityScale = kStoneGravity, .continuous = true});
            }};
}

// The index, 0 for left and 1 for right, must agree with the one DDBomb picks from the names
// "walltopl" and "walltopr", as it also selects the wall's hits and shaking time.
void addWall(Scene& scene, DesertDefence& game, int index) {
    const float side = index == 0 ? -1 : 1;
    Object& tower = scene.add(index == 0 ? "wallLeft" : "wallRight", {0, kGroundY, 1}).with<DD_WallPlace>(side);
    Object& art = tower.add("art").with<Sprite>("games/desert_defence/wall");
    // Mirrors the picture alone; the collider and smoke hang from the unscaled tower.
    if (index == 1) art.scaled(-1, 1);
    game.wall[index] = art.attach<Animator>("desert_defence", "shake");
    tower.add(index == 0 ? "walltopl" : "walltopr", {0, kWallTop}).with<BoxCollider>(kWallTopSize);
    // Loops for as long as it is active; shakeWalls() switches the object on and off.
    game.wallsmoke[index] =
        tower.add("smoke", {0, kWallTop, -0.5f})
            .with<ParticleEmitter>(ParticleOptions{.images = {"fx/smoke", "fx/puff"},
                                                   .rate = 14,
                                                   .loop = true,
                                                   .box = {1.4f, 0.2f},
                                                   .lifetime = {0.5f, 0.9f},
                                                   .speed = {0.6f, 1.4f},
                                                   .size = {0.5f, 0.9f},
                                                   .spin = {-60, 60},
                                                   .colors = {Color::hex(0x9c8f98), Color::hex(0xcfc2b8)}});
}

void addSlingshot(Scene& scene, DesertDefence& game) {
    Object& fork = scene.add("slingshot", {0, kGroundY, 0.5f}).with<Sprite>("games/desert_defence/slingshot");
    // Offsets in z put band a behind the fork and band b in front, so the pocket seems to sit
    // between the prongs.
    game.bandA = fork.add("a", {-kProngTip.x, kProngTip.y, 0.2f}).with<Sprite>("games/desert_defence/band");
    game.bandB = fork.add("b", {kProngTip.x, kProngTip.y, -0.3f}).with<Sprite>("games/desert_defence/band");
    game.pocket =
        scene.add("desert_defence_slingshot_back", DesertDefence::kRest).with<Sprite>("games/desert_defence/pocket");
    // A child of the pocket, so it moves with the pull; pball belongs to the scene and stays at
    // the rest point.
    game.sball = game.pocket->add("sball", {0, 0.05f, -0.1f}).with<Sprite>("games/desert_defence/stone").inactive();
    game.pball =
        scene.add("pball", DesertDefence::kRest + Vec3{0, 0.05f, -0.1f}).with<Sprite>("games/desert_defence/stone");
    // The grip is separate from the pocket, so the area to press stays put during a pull.
    scene.add("grip", DesertDefence::kRest).with<ClickArea>(kGripRadius).attach<DD_Slingshot>().game = game;
}

}  // namespace

void buildDesertDefence(Scene& scene) {
    addTrainingFrame(scene);
    // Shifts the backdrop so that its own ground line falls on kGroundY.
    addBackdrop(scene, "games/desert_defence").object().setPosition({0, kGroundY - Backdrop::kGroundY, 0});

    // Must be the camera's object, since game() and dead() look for it there.
    auto& game = scene.camera().object().attach<DesertDefence>();
    game.coinrate = kCoinRate;
    game.bombCreatefaster = kDropsFaster;
    game.bombCreatefastest = kFastestDrop;
    game.bomb = underParachute(bombTemplate(), kBombRadius);
    game.coin = underParachute(coinTemplate(), kCoinRadius);
    game.dball = stoneTemplate();
    game.bombFX = Effects::explosion();

    // One unit high and centred half a unit down, so its top lies exactly at kGroundY. DDBomb ends
    // the run on touching this name.
    scene.add("ground", {0, kGroundY - 0.5f}).with<BoxCollider>(Vec2{60, 1});
    for (const int index : {0, 1}) addWall(scene, game, index);
    addSlingshot(scene, game);
    game.duck = makeDuck(scene.add("player", kDuckFeet).scaled(kDuckScale), {.clips = "desert_defence"});
}

}  // namespace mire
