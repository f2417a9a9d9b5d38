/*
 * Runs the coins on the ground and the counter that shows their total. A coin measures its
 * distance to the duck each frame; when picked up it adds to PlayerInfo::coins and puts its id
 * into OverworldGlobals::collectedCoinIds, which start reads to remove a coin that was taken
 * before. The counter is told nothing: it compares its own number with the total each frame.
 */
#include "overworld/terrain/overworld_coin.h"

#include <algorithm>

#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr float kPickUpReach = 0.32f;

Template sparkle() {
    return {"coinSparkle", [](Object& effect) {
                effect.with<PlaySoundOnEnable>(SFX::SoundEffect::coin);
                effect.add("stars", {0, 0, -1})
                    .with<ParticleEmitter>(ParticleOptions{.images = {"fx/glimmer", "fx/star"},
                                                           .burst = 10,
                                                           .lifetime = {0.35f, 0.6f},
                                                           .speed = {2, 3.5f},
                                                           .size = {0.18f, 0.32f},
                                                           .colors = {Color{}, Color::hex(0xffd23e)},
                                                           .drag = 4});
                effect.add("coin", {0, 0, -1})
                    .scaled(0.65f)
                    .with<Sprite>("ui/coin")
                    .with<Animate>(Tween::once(0.5f).yTo(1.3f, Curve::easeOut()).alphaTo(0, Curve::easeIn()));
                // Outlasts the longest star, 0.6 seconds, and the coin's 0.5, so neither is cut
                // short.
                effect.destroy(0.7f);
            }};
}

}  // namespace

std::string OverworldCoin::idAt(float x) {
    // At x = 2.56 this gives c2|4c, from 2.56 / 1.28 and 2.56 / 0.64. Ids are compared as text, so
    // a new format would bring taken coins back.
    return "c" + std::to_string(roundToInt(x / kCellSize.x)) + "|" + std::to_string(roundToInt(x / kCellSize.y)) + "c";
}

void OverworldCoin::start() {
    duck = CameraLinks::get().duck->object();
    if (std::ranges::count(OverworldGlobals::collectedCoinIds, GetCoinID()) == 0) return;
    object().setActive(false);
    object().destroy();
}

void OverworldCoin::update() {
    if (distance(duck->position().xy(), object().position().xy()) >= kPickUpReach) return;
    instantiate(coinCollectFX, object().child(0).position());
    PlayerInfo::addCoins(1);
    OverworldGlobals::collectedCoinIds.push_back(GetCoinID());
    object().destroy();
}

// The picture has to be added before the shadow, because update plays the effect at child 0.
void makeOverworldCoin(Object& object) {
    object.attach<OverworldCoin>().coinCollectFX = sparkle();
    object.add("picture", {0, 0.3f, -0.01f})
        .scaled(0.65f)
        .with<Sprite>("ui/coin")
        .with<Animate>(Tween::bounce(0.7f).yTo(0.42f).fromRandomStart());
    object.add("shadow").scaled(0.2f).with<Sprite>("duck/shadow");
}

void KeepCoins::start() { show(PlayerInfo::coins); }

void KeepCoins::update() {
    // Slow counting from 5 to 8 takes three frames. If the total drops to 5 while 8 is shown, 8
    // stays until the total passes it.
    if (coins < PlayerInfo::coins && slowIncrement) {
        show(coins + 1);
    } else if (coins != PlayerInfo::coins && !slowIncrement) {
        show(PlayerInfo::coins);
    }
}

void KeepCoins::show(int amount) {
    coins = amount;
    object().get<Label>().setText(std::to_string(coins));
}

}  // namespace mire
