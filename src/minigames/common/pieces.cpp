/*
 * Describes the coin and the bomb as templates whose builders run on each new object. The tag goes
 * on the object itself, while pictures, particles and animation go on an "art" child, so a game
 * can move or turn the object without disturbing them.
 */
#include "minigames/common/pieces.h"

#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"

namespace mire {
namespace {

constexpr Vec3 kGlintPosition{-0.17f, 0.2f, -0.01f}, kFuseTip{0.38f, 0.64f, -0.01f};

}  // namespace

Template coinTemplate() {
    return {"coin", [](Object& coin) {
                Object& art = coin.tagged("Coin").add("art");
                art.add("face").with<Sprite>("ui/coin");
                art.add("glint", kGlintPosition).with<Sprite>("fx/glimmer", Vec2{0.5f, 0.5f}, DrawMode::fitted);
                // The animator sits on the art, so the clip works on the face and glint and leaves
                // the object's own transform to the game.
                art.with<Animator>("training", "coinSpin");
            }};
}

Template bombTemplate() {
    return {"bomb", [](Object& bomb) {
                Object& art = bomb.tagged("Bomb").add("art");
                // The fuse is a child of the shell, so its sparks start at the tip wherever the
                // shell goes.
                art.add("shell")
                    .with<Sprite>("fx/bomb")
                    .add("fuse", kFuseTip)
                    .with<ParticleEmitter>(ParticleOptions{.images = {"fx/glimmer"},
                                                           .rate = 22,
                                                           .loop = true,
                                                           .lifetime = {0.15f, 0.3f},
                                                           .speed = {0.8f, 2},
                                                           .size = {0.15f, 0.3f},
                                                           .colors = {Color::hex(0xffd23e), Color::hex(0xff9a2e)}});
                art.with<Animator>("training", "bombTick");
            }};
}

}  // namespace mire
