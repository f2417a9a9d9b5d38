/*
 * Chooses the look of a battle's arena and builds it in the scene. currentArena derives the arena
 * from the tournament flag, the location and the world; addArena gets its background, platform and
 * particles from dressingOf and adds them, with a crowd for the two tournament arenas. A new arena
 * needs a case in dressingOf, as one without it gets the dressing of the City's tournament.
 */
#include "battle/scenes/arena.h"

#include "battle/battle_duck.h"
#include "battle/scenes/crowd.h"
#include "core/overworld_globals.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "shell/backdrop.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

/// Particles that appear anywhere in the view, drift that way and fade.
ParticleOptions drifting(Image image, std::vector<Color> colors, float rate, float direction,
                         ParticleOptions::Range speed, ParticleOptions::Range size, float spin = 0) {
    // Both ends of a particle's life use this clear colour: it fades in over the first fifth,
    // stays until three quarters and fades out, so none pops in or vanishes abruptly.
    const Color clear = Color{}.withAlpha(0);
    // Without spin a particle starts at angle 0 and keeps it. With spin it starts at an angle
    // between 0 and 360 and turns either way: 70 gives a range of -70 to 70.
    return {.images = {std::move(image)},
            .rate = rate,
            .loop = true,
            .prewarm = true,
            .box = kWholeView,
            .direction = direction,
            .spread = 30,
            .lifetime = {2.5f, 4},
            .speed = speed,
            .size = size,
            .angle = {0, spin == 0 ? 0.f : 360.f},
            .spin = {-spin, spin},
            .colors = std::move(colors),
            .colorOverLife = {{0, clear}, {0.2f, Color{}}, {0.75f, Color{}}, {1, clear}}};
}

// The names point to string literals, which outlive every use.
struct Dressing {
    const char* background;
    const char* platform;
    ParticleOptions particles;
};

Dressing dressingOf(Arena arena) {
    constexpr auto hex = Color::hex;
    const std::vector paper{hex(0xff6a5e), hex(0xffd23e), hex(0x62c8ff), hex(0x8fdc6a), hex(0xffffff)};
    switch (arena) {
        case Arena::farm:
            return {"farm/stage", "farm",
                    drifting("fx/feather", {hex(0xffffff), hex(0xffeab0)}, 2, -150, {0.5f, 1}, {0.25f, 0.4f}, 70)};
        case Arena::forest:
            return {"forest/stage", "forest",
                    drifting("fx/leaf", {hex(0x8fd05a), hex(0xf2b040)}, 4, -110, {0.7f, 1.3f}, {0.25f, 0.4f}, 120)};
        case Arena::mountains:
            return {"mountains/stage", "mountains",
                    drifting("fx/dot", {hex(0xffffff)}, 16, -130, {1.2f, 2.4f}, {0.08f, 0.2f})};
        case Arena::desert:
            return {"desert/stage", "desert",
                    drifting("fx/dust", {hex(0xffe2a8).withAlpha(0.5f)}, 7, 180, {2.5f, 4.5f}, {0.15f, 0.45f}, 90)};
        case Arena::swamp:
            return {"swamp/stage", "swamp",
                    drifting("fx/bubble", {hex(0xc8f5b0)}, 4, 90, {0.3f, 0.8f}, {0.15f, 0.35f})};
        case Arena::city:
            return {"city/stage", "city",
                    drifting("fx/glimmer", {hex(0xffe0a0), hex(0xffc0e0)}, 5, 70, {0.1f, 0.4f}, {0.15f, 0.3f})};
        case Arena::cave:
            return {"cave/stage", "cave",
                    drifting("fx/glimmer", {hex(0x8fefff), hex(0xe0a8ff)}, 7, -90, {0.1f, 0.4f}, {0.15f, 0.35f})};
        case Arena::mine:
            return {"cave/ember", "mine",
                    drifting("fx/flame", {hex(0xffb040), hex(0xff7038)}, 8, 85, {0.8f, 1.6f}, {0.1f, 0.22f})};
        case Arena::tournament:
            return {"battle/fair", "fair", drifting("fx/confetti", paper, 8, -90, {0.6f, 1.2f}, {0.14f, 0.22f}, 240)};
        // Leaves the switch for the return below, which gives the function a result for every
        // value.
        case Arena::cityTournament: break;
    }
    return {"battle/grand", "grand",
            drifting("fx/confetti", {hex(0xffd23e), hex(0xfff3c0)}, 10, -90, {0.6f, 1.2f}, {0.14f, 0.22f}, 240)};
}

}  // namespace

Arena currentArena() {
    using namespace OverworldGlobals;
    // The order matters: a tournament overrides the place, and the mine is told apart before the
    // cave flag could claim it.
    if (Battle::tournament) return currentWorld == Worlds::CITY ? Arena::cityTournament : Arena::tournament;
    if (currentLocation == Locations::UNDERGROUND_CITY) return Arena::mine;
    if (currentLocation == Locations::UNDERGROUND_DESERT || cave) return Arena::cave;
    // Arena and Worlds have to number their shared places alike, or the cast picks another world's
    // arena.
    return static_cast<Arena>(currentWorld);
}

void addArena(Scene& scene, Arena arena) {
    const Dressing dressing = dressingOf(arena);
    addBackdrop(scene, dressing.background);
    // At the ducks' standing height, so that they appear to stand on it.
    scene.add("platform", {0, BattleDuck::kStand.y, 10})
        .with<Sprite>(std::string("battle/platforms/") + dressing.platform);
    scene.add("ambience", {0, 0, 5}).with<ParticleEmitter>(dressing.particles);
    if (arena == Arena::tournament) addCrowd(scene, kCrowdByDay).maxWaitTimeBetweenJumps = kIdleCrowdWait;
    if (arena == Arena::cityTournament) addCrowd(scene, kCrowdByNight).maxWaitTimeBetweenJumps = kIdleCrowdWait;
}

}  // namespace mire
