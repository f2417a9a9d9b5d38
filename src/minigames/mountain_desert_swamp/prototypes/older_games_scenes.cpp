/*
 * Builds four small practice scenes. Each builder adds the training frame and a backdrop, attaches
 * the rules to the camera's object, then builds the duck and passes its Rigidbody to the rules as
 * `player`, which they need in order to move it. The two games with falling or flying things get
 * templates to spawn from, while the launch and the runner have their whole course laid out here
 * in advance. On-screen buttons reach the rules through callbacks that hold a Ref to them.
 */
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/hold_button.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/prototypes/older_games.h"
#include "shell/backdrop.h"
#include "shell/widgets/widgets.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kXPPerSecond = 10, kDuckRadius = 0.55f;
constexpr BodyOptions kUpright{.freezeRotation = true};

// `feet` is the object's origin. The radius is divided by the scale because the object's own
// scaling multiplies it again: at 0.7 the local radius is about 0.786, which comes out as 0.55 in
// the world. The offset is not divided, so the circle's centre sits 0.75 * scale above the feet.
Object& addDuckBody(Scene& scene, Vec3 feet, float scale = 0.7f) {
    Object& player = scene.add("player", feet).scaled(scale);
    makeDuck(player, {.state = "run_side"});
    player.with<Rigidbody>(kUpright).with<CircleCollider>(kDuckRadius / scale, ColliderOptions{.offset = {0, 0.75f}});
    return player;
}

/// Planks of the jetty's wood.
Object& addGround(Scene& scene, const char* name, Vec2 centre, Vec2 size, Color tint = Color::hex(0x9a6a44)) {
    Object& ground = scene.add(name, {centre.x, centre.y, 1});
    ground.with<Sprite>("ui/rounded", size, tint).with<BoxCollider>(size);
    return ground;
}

// Unlike the coins of the other scenes, this one is no trigger and has a body, so it falls and
// knocks against things.
Template solidCoin() { return coinTemplate().with<CircleCollider>(kCoinRadius).with<Rigidbody>(); }

/// Two on-screen arrows that hold the keys of `keys` as the arrow keys would.
void addArrowButtons(HeldKeys& keys, Ref<Behaviour> owner) {
    // `owner` must be the same object as `keys`. The callbacks keep `keys` as a plain reference
    // and test `owner` before they touch it.
    const auto hold = [&](const char* name, float x, Image icon, int index) {
        addHoldButton(
            hud(Anchor::bottom), name, {x, 0.85f}, {.icon = std::move(icon), .size = {1.6f, 1.3f}},
            [owner, &keys, index] {
                if (owner) keys.Down(index);
            },
            [owner, &keys, index] {
                if (owner) keys.Up(index);
            });
    };
    // The indices are the HeldKeys slots: 1 for left and 2 for right. Slot 0 stays free here, and
    // the runner's jump button uses it.
    hold("left", -2, "ui/back", 1);
    hold("right", 2, "ui/next", 2);
}

}  // namespace

void buildMountainLaunchPrototype(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "mountains/stage");
    auto& game = scene.camera().object().attach<MountainSpecial>();

    // Not kUpright: this body may tumble in flight, and the angular drag slows its spin. The
    // picture is a child hung 0.55 lower, so the circle stays centred on the point the body turns
    // about.
    Object& player = scene.add("player", {-4, -1.5f});
    player.with<Rigidbody>(BodyOptions{.angularDrag = 1}).with<CircleCollider>(0.5f);
    makeDuck(player.add("duck", {0, -0.55f}).scaled(0.6f), {.state = "fly_side"});
    game.player = player.get<Rigidbody>();

    addGround(scene, "ramp", {-4, -2.4f}, {2.4f, 0.4f});
    // Stands are 9 apart from x = 6 to x = 105, and their heights cycle through -2.2, -1.6 and
    // -1.0. A coin hangs 4 to the left of each, in the gap before it: stand 4 is at x = 42, y =
    // -1.6, with its coin at x = 38.
    for (int stand = 0; stand < 12; ++stand) {
        const float x = 6.f + 9.f * static_cast<float>(stand);
        addGround(scene, "stand", {x, -2.2f + static_cast<float>(stand % 3) * 0.6f}, {1.8f, 0.4f});
        instantiate(coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger), Vec3{x - 4, 2.5f, 0});
    }
    const Ref<MountainSpecial> rules = game;
    addHoldButton(
        hud(Anchor::bottom), "power", {0, 0.85f}, {.icon = "ui/skillSpecial", .size = {3.6f, 1.3f}},
        [rules] { rules->press(); }, [rules] { rules->release(); });
}

void buildSwampPowerPrototype(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "swamp/stage");
    auto& game = scene.camera().object().attach<SwampPower>();
    game.player = addDuckBody(scene, {0, 1.75f, -0.5f}, 0.55f).get<Rigidbody>();
    game.arrow = {"arrow", [](Object& arrow) { arrow.with<Sprite>("ui/warning"); }};
    game.coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger);
    // Balls ignore gravity, so whoever spawns one has to set it moving.
    game.ball = bombTemplate().with<CircleCollider>(kBombRadius).with<Rigidbody>(BodyOptions{.gravityScale = 0});
}

void buildSwampDefencePrototype(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "swamp/stage");
    auto& game = scene.camera().object().attach<SwampDefence>();
    game.player = addDuckBody(scene, {0, -1.4f, -0.5f}).get<Rigidbody>();
    addGround(scene, "pat", {0, -2.1f}, {9.8f, 0.5f});
    // A trigger strip from x = -12 to 12, well past the platform's ends at ±4.9, so that things
    // dropping off either side meet it. The kinematic body keeps gravity from pulling it down.
    scene.add("stop timer", {0, -4.6f})
        .with<BoxCollider>(Vec2{24, 0.4f}, kTrigger)
        .with<Rigidbody>(BodyType::kinematic);
    game.masterbomb = bombTemplate().with<CircleCollider>(kBombRadius).with<Rigidbody>();
    // The old build function is copied into the lambda before the assignment replaces it. Calling
    // `masterbomb.build` from inside instead would recurse without end. The label's "3" matches
    // the bomb's starting countdown.
    game.masterbomb.build = [base = game.masterbomb.build](Object& bomb) {
        base(bomb);
        bomb.add("number", {0, 0, -0.1f})
            .with<Label>("3", TextStyle{.size = 0.4f, .color = {1, 1, 1}, .outline = 0.08f});
    };
    game.coin = solidCoin();
    addArrowButtons(game, game);
}

void buildSwampHealthPrototype(Scene& scene) {
    addTrainingFrame(scene, {.xpPerSecond = kXPPerSecond});
    addBackdrop(scene, "swamp/stage");
    auto& game = scene.camera().object().attach<SwampHealth>();
    // Well inside the view, whose left edge the scroll front follows.
    Object& player = addDuckBody(scene, {4, -1.5f, -0.5f});
    game.player = player.get<Rigidbody>();
    // Sensors are children of the duck and take on its scale, hence the division of every offset
    // and size by it.
    const auto sensor = [&](const char* name, Vec2 offset, Vec2 size) {
        return Ref<Collider>(
            player.add(name).attach<BoxCollider>(size, ColliderOptions{.offset = offset, .trigger = true}));
    };
    const float scale = player.localScale().x;
    // The foot box spans 0.125 below to 0.025 above the feet. The side boxes start 0.56 from the
    // middle, just outside the body's 0.55 radius, and 0.35 above the feet, so level ground
    // doesn't touch them but a 0.8 high crate does.
    game.foot = sensor("foot", Vec2{0, -0.05f} / scale, Vec2{0.6f, 0.15f} / scale);
    game.left = sensor("left", Vec2{-0.62f, 0.75f} / scale, Vec2{0.12f, 0.8f} / scale);
    game.right = sensor("right", Vec2{0.62f, 0.75f} / scale, Vec2{0.12f, 0.8f} / scale);

    // Blocks are 3.2 wide and 4 apart, which leaves gaps of 0.8. A "dead" trigger fills the gap
    // after every fourth block exactly: block 3 is at x = 12, so its trigger spans 13.6 to 14.4.
    // Crates and coins follow cycles of three and two, so block 11 has all three.
    for (int block = 0; block < 40; ++block) {
        const float x = static_cast<float>(block) * 4;
        addGround(scene, "candeletepat", {x, -2.4f}, {3.2f, 0.6f});
        if (block % 3 == 2) addGround(scene, "crate", {x + 1, -1.7f}, {0.8f, 0.8f}, Color::hex(0x5d6b3a));
        if (block % 4 == 3) scene.add("dead", {x + 2, -3.2f}).with<BoxCollider>(Vec2{0.8f, 0.4f}, kTrigger);
        if (block % 2 == 1) instantiate(coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger), Vec3{x, -0.8f, 0});
    }
    addArrowButtons(game, game);
    const Ref<SwampHealth> rules = game;
    Object& jump = addHoldButton(
        hud(Anchor::bottomRight), "jump", {-1.4f, 0.85f}, {.icon = "ui/arrowWhite", .size = {1.6f, 1.3f}},
        [rules] {
            if (rules) rules->Down(0);
        },
        [rules] {
            if (rules) rules->Up(0);
        });
    jump.findDescendant("icon")->rotated(90);
}

}  // namespace mire
