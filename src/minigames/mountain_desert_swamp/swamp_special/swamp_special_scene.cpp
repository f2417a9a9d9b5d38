/*
 * Builds the claw machine: frame, belt, claw and the templates of the items, all joined to one
 * SwampSpecial on "machine". The sizes here depend on each other and on the rules' fixed lines:
 * the belt must reach past the places where items enter and vanish, and the hooks must close under
 * an apple. The claw's parts carry the "Player" tag, by which a bomb knows that it was hit.
 */
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/surface_effector.h"
#include "engine/scene.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The belt's top, and where the machine's frame stands.
constexpr float kBeltTop = -4.15f, kBeltLeft = -13, kBeltRight = 16;
constexpr float kPostX = 8.6f, kBeamY = 4.85f;
/// The drawn apple is 0.42 across its middle.
constexpr float kAppleRadius = 0.5f, kAppleArtRadius = 0.42f;
/// The fingers' hinges, from the claw's middle.
constexpr Vec2 kHinge{0.62f, -0.3f};

// Tuning
constexpr float kIntervalStart = 3, kIntervalShrink = 0.016f, kIntervalLeast = 0.7f, kIntervalRandom = 0.8f;
/// Much above its top speed, the claw would rise past an apple's middle before its fingers had shut under it.
constexpr float kBeltStart = 1.2f, kBeltGrowth = 0.012f, kBeltMost = 2.2f;
/// The fingers shut within one step, before the rising claw can carry them past an apple's middle.
constexpr float kFingerDegreesPerSecond = 1200;
constexpr PhysicsMaterial kFirm{.friction = 0.8f};

/// A finger from its hinge: a bar, and at its foot a hook that points inwards, to the right for the left finger.
std::vector<Vec2> fingerOutline(float side) {
    // These points are the left finger's. Its hinge is at -0.62, so when shut its bar's inner side
    // is at -0.58 and its hook's tip at -0.28. With the mirrored right finger that leaves 1.16
    // between the bars, room for an apple 1 wide, but only 0.56 between the hooks, which therefore
    // hold it.
    std::vector<Vec2> points{{-0.1f, 0},      {0.04f, 0},     {0.04f, -1.2f}, {0.26f, -1.2f},
                             {0.34f, -1.25f}, {0.26f, -1.3f}, {-0.1f, -1.3f}};
    // A side of -1 leaves the points alone and 1 mirrors them.
    for (Vec2& point : points) point.x *= -side;
    return points;
}

Template itemTemplate(std::string name, const char* picture, float radius, bool apple, bool golden) {
    // The builder runs later, for each copy, so it captures by value. Of the picture only the
    // pointer is kept, so the text must outlive the template, as a literal does.
    return {std::move(name), [=](Object& item) {
                // Rests the item just above the belt: -4.15 + 0.5 + 0.02 = -3.63. The small gap
                // keeps it from starting inside the belt's collider.
                item.setPosition({SwampSpecial::kDropX, kBeltTop + radius + 0.02f, -0.2f});
                // Scales the art so that the drawn apple fills its collider: 0.5 / 0.42 is about
                // 1.19.
                item.add("art").with<Sprite>(picture).scaled(radius / kAppleArtRadius);
                // With its rotation frozen, the round item is carried by friction instead of
                // rolling on the belt or out of the hooks.
                item.with<CircleCollider>(radius, ColliderOptions{.material = kFirm})
                    .with<Rigidbody>(BodyOptions{.freezeRotation = true});
                auto& rules = item.attach<SwampSpecialItem>();
                rules.apple = apple;
                // Golden items leave apple false, so SwampSpecialItem pays only the golden reward
                // for them.
                rules.goldenApple = golden;
                rules.popFX = Effects::pop(Color::hex(golden ? 0xffd23e : 0xe5564b));
            }};
}

Template bombItem() {
    return {"bomb", [looks = bombTemplate()](Object& bomb) {
                // The shared bomb is built first, and this game's place, body and rules are added
                // on top.
                looks.build(bomb);
                bomb.setPosition({SwampSpecial::kDropX, kBeltTop + kBombRadius + 0.02f, -0.2f});
                bomb.with<CircleCollider>(kBombRadius, ColliderOptions{.material = kFirm})
                    .with<Rigidbody>(BodyOptions{.freezeRotation = true});
                auto& rules = bomb.attach<SwampSpecialItem>();
                rules.bomb = true;
                rules.bombFX = Effects::bombBlast();
            }};
}

ClawControl& addClaw(Scene& scene) {
    Object& claw = scene.add("claw", {0, ClawControl::kTop, -0.5f}).tagged("Player");
    // Must be there before ClawControl, whose awake() fetches it. Being kinematic, the claw isn't
    // pushed about by the items it meets.
    claw.with<Rigidbody>(BodyType::kinematic);
    claw.add("cable", {0, 0.2f, 0.2f}).with<Sprite>("games/swamp_special/cable");
    claw.add("head")
        .tagged("Player")
        .with<Sprite>("games/swamp_special/clawHead")
        .with<BoxCollider>(Vec2{1.3f, 0.7f}, ColliderOptions{.offset = {0, 0.12f}});
    const auto addFinger = [&](const char* name, float side) -> Object& {
        Object& finger = claw.add(name, {kHinge.x * side, kHinge.y, 0.1f}).tagged("Player");
        finger.with<PolygonCollider>(fingerOutline(side), ColliderOptions{.material = kFirm});
        // Flipped by the same factor as the outline, so picture and collider match. Both turn with
        // the finger, about its hinge.
        finger.add("art").with<Sprite>("games/swamp_special/finger").scaled(-side, 1);
        return finger;
    };
    Object& left = addFinger("leftFinger", -1);
    Object& right = addFinger("rightFinger", 1);
    auto& control = claw.attach<ClawControl>();
    control.leftFinger = left;
    control.rightFinger = right;
    control.clawCloseSpeed = kFingerDegreesPerSecond;
    return control;
}

SurfaceEffector& addBelt(Scene& scene) {
    const float width = kBeltRight - kBeltLeft;
    Object& belt = scene.add("belt", {kBeltLeft, kBeltTop, 0.5f});
    // The object stands at the belt's top left corner, so the box is shifted by half its width and
    // down by half its height, which puts its top face at kBeltTop. It spans -13 to 16, and so
    // holds both kDropX at 14 and kGoneLeftOf at -12.
    belt.with<BoxCollider>(Vec2{width, 1}, ColliderOptions{.offset = {width / 2, -0.5f}, .material = kFirm});
    auto& surface = belt.attach<SurfaceEffector>(0.f, 0.2f);
    // Treadmill reads the SurfaceEffector of its own object, so both belong on the belt.
    auto& treadmill = belt.attach<Treadmill>();
    treadmill.beltPicture =
        belt.add("slats").attach<Sprite>("games/swamp_special/belt", Vec2{width, 0.7f}, DrawMode::tiled);
    belt.add("base", {0, -0.7f, 0.1f}).with<Sprite>("games/swamp_special/beltBase", Vec2{width, 1.2f}, DrawMode::tiled);
    return surface;
}

void addFrame(Scene& scene) {
    for (const float side : {-1.f, 1.f}) {
        scene.add("post", {kPostX * side, kBeltTop - 0.6f, 1}).with<Sprite>("games/swamp_special/post");
    }
    // Reaches 0.3 past the posts on each side: 17.8 wide from -8.9 ends at 8.9.
    scene.add("beam", {-kPostX - 0.3f, kBeamY, 1.1f})
        .with<Sprite>("games/swamp_special/beam", Vec2{2 * kPostX + 0.6f, 0.48f}, DrawMode::tiled);
}

}  // namespace

void buildSwampSpecial(Scene& scene) {
    // These bands must match the touch regions in ClawControl: first quarter left, second quarter
    // right, right half drop.
    addTrainingFrame(scene, {.touchBands = {{0, 0.25f, 180}, {0.25f, 0.5f, 0}, {0.5f, 1, 270}}});
    addBackdrop(scene, "games/swamp_special");
    addFrame(scene);

    Object& machine = scene.add("machine");
    // Set in the initialiser because awake() works out the first interval and belt speed from the
    // starting values. From no progress, the interval takes about 144 seconds to shrink from 3 to
    // 0.7, and the belt about 83 to reach 2.2.
    machine.with<SwampSpecial>([](SwampSpecial& rules) {
        rules.dropIntervalStart = kIntervalStart;
        rules.dropIntervalDecrease = kIntervalShrink;
        rules.dropIntervalMin = kIntervalLeast;
        rules.dropRandomness = kIntervalRandom;
        rules.beltSpeedStart = kBeltStart;
        rules.beltSpeedIncrease = kBeltGrowth;
        rules.beltSpeedMax = kBeltMost;
    });
    auto& game = machine.get<SwampSpecial>();
    // The apple is listed twice, so an even pick gives two apples for each golden one.
    game.objects = {itemTemplate("apple", "games/swamp_special/apple", kAppleRadius, true, false),
                    itemTemplate("apple", "games/swamp_special/apple", kAppleRadius, true, false),
                    itemTemplate("goldenApple", "games/swamp_special/goldenApple", kAppleRadius, false, true)};
    game.bomb = bombItem();
    game.claw = addClaw(scene);
    game.belt = addBelt(scene);
}

}  // namespace mire
