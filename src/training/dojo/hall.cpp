/*
 * Builds the dojo's scenery from one row of a table chosen by the world. The landscape goes in
 * first, then the hall's parts under a single object, with z falling from 20 at the railing to 8
 * at the ornament and the dummy. Tiled strips span the whole view, while lanterns and sandbag hang
 * from the beam and sway.
 */
#include "training/dojo/hall.h"

#include <array>

#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "shell/backdrop.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

struct Dressing {
    const char* backdrop;
    /// Of the awning, the lanterns and the mat.
    Color cloth;
    /// Of the floor.
    Color wood;
    /// Stands in the hall.
    const char* ornament;
    float ornamentScale;
};

// Indexed by the number of the world, so the rows must stand in the order of `Worlds`. `at` throws
// for a number past the last row. The City reuses the dummy's picture as its ornament, so its hall
// shows two.
constexpr std::array<Dressing, kWorldCount> kDressings{{
    {"farm/stage", Color::hex(0xe5564b), {}, "scenery/farm/pumpkins", 0.95f},
    {"forest/stage", Color::hex(0xf0a93a), Color::hex(0xd9c8b4), "scenery/forest/toadstools", 1},
    {"mountains/stage", Color::hex(0x4f93dc), Color::hex(0xdcdcf0), "scenery/mountains/cairn", 1.2f},
    {"desert/stage", Color::hex(0x35b5ad), Color::hex(0xfff0d8), "scenery/desert/urns", 1.15f},
    {"swamp/stage", Color::hex(0x9c6ad6), Color::hex(0xb4c0a8), "scenery/swamp/glowcaps", 1.1f},
    {"city/stage", Color::hex(0xf2b632), Color::hex(0xf0d8dc), "dojo/dummy", 0.8f},
}};

constexpr float kWallFootY = -2.75f, kBeamY = 4.45f, kPostX = 7.2f;
/// The landscape is lifted to show over the back wall.
constexpr float kLandscapeLift = 0.75f;

Sprite& addStrip(Object& hall, const char* name, Vec3 position, Color tint = {}) {
    const Image image(std::string("dojo/") + name);
    // Only the width is stretched to the view; the height is the picture's own, so a strip with a
    // new picture needs no size here.
    return hall.add(name, position).attach<Sprite>(image, Vec2{kWholeView.x, image.size().y}, DrawMode::tiled, tint);
}

Object& addHanging(Object& hall, const char* name, float x, float swingDegrees, Color tint = {}) {
    // The random start keeps the two lanterns from swinging in step.
    return hall.add(name, {x, kBeamY, 12})
        .with<Sprite>(std::string("dojo/") + name, tint)
        .with<IdleBob>(IdleBob::Options{.tiltAmount = swingDegrees, .tiltSpeed = 1.3f, .randomStart = true});
}

}  // namespace

Sprite& addDojoHall(Scene& scene, Worlds world) {
    const Dressing& dressing = kDressings.at(static_cast<std::size_t>(world));
    addBackdrop(scene, dressing.backdrop).object().setPosition({0, kLandscapeLift});

    Object& hall = scene.add("hall");
    Sprite& wall = addStrip(hall, "railing", {0, kWallFootY, 20});
    addStrip(hall, "floor", {0, kWallFootY, 19}, dressing.wood);
    for (const float side : {-1.f, 1.f}) {
        hall.add("post", {side * kPostX, kWallFootY - 0.2f, 15}).with<Sprite>("dojo/post");
        // The lanterns take the cloth's colour moved 35% of the way to the default colour, and the
        // mat below 25%.
        addHanging(hall, "lantern", side * 8.25f, 3, lerp(dressing.cloth, Color{}, 0.35f));
    }
    addHanging(hall, "sandbag", -10.2f, 1.5f);
    addStrip(hall, "beam", {0, kBeamY, 11});
    addStrip(hall, "awning", {0, kBeamY, 10}, dressing.cloth);

    hall.add("mat", {-3.3f, kHallFloorY, 9}).with<Sprite>("dojo/mat", lerp(dressing.cloth, Color{}, 0.25f));
    hall.add("ornament", {-7.9f, -3.6f, 8}).scaled(dressing.ornamentScale).with<Sprite>(dressing.ornament);
    hall.add("dummy", {7.7f, -4, 8}).with<Sprite>("dojo/dummy");
    hall.add("gong", {10.1f, -3.4f, 9}).with<Sprite>("dojo/gong");
    // The wall is handed back because the Farm's dojo later gives it another picture.
    return wall;
}

}  // namespace mire
