/*
 * Sets up the stacking game: level ground, a wide base block made from the same template as the
 * later blocks, and a duck standing on it. DesertSpecial sits on the camera's object and gets the
 * template, the tints, the base and the duck through its public fields.
 */
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/mountain_desert_swamp/desert_special/desert_special.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout
constexpr float kGroundY = Backdrop::kGroundY;
constexpr float kBaseWidth = 3.2f;
constexpr float kDuckScale = 0.55f;

Template blockTemplate() {
    return {"block", [](Object& block) {
                const float h = DesertSpecial::kBlockHeight;
                // The offset of half a height, 0.64, puts the box's bottom edge on the block's
                // pivot, so a block placed at a height stands on it.
                block.with<BoxCollider>(Vec2{1, h}, ColliderOptions{.offset = {0, h / 2}});
                block.add("art").with<Sprite>("games/desert_special/block", Vec2{1, h});
            }};
}

void addGround(Scene& scene) {
    scene.add("ground", {0, kGroundY}).with<EdgeCollider>(std::vector<Vec2>{{-40, 0}, {40, 0}});
}

}  // namespace

void buildDesertSpecial(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/desert_special");
    addGround(scene);

    auto& game = scene.camera().object().attach<DesertSpecial>();
    game.block = blockTemplate();
    game.courses = {Color::hex(0xf2b566), Color::hex(0xf49a7a), Color::hex(0xf7d29a), Color::hex(0xe88a5a)};
    Object& base = instantiate(game.block, {0, kGroundY, 0});
    base.name = "base";
    DesertSpecial::setWidth(base, kBaseWidth);
    base.child("art").get<Sprite>().color = Color::hex(0xd9935a);
    base.add("drift", {0, 0, -0.1f}).with<Sprite>("games/desert_special/drift");
    // The base takes the place of the block below for the first drop, while `score` stays at 0.
    game.previousBlock = base;

    Object& duck = scene.add("player", {0, kGroundY + DesertSpecial::kBlockHeight, -1}).scaled(kDuckScale);
    game.duck = makeDuck(duck, {.facing = Facing::right});
}

}  // namespace mire
