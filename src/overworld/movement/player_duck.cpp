/*
 * Builds the player's duck as a chain of nested objects and hands the mover the parts that it
 * drives. Sinking acts on `inner`, the drop from above on `bounce` and the drawing scale on
 * `size`, so that these do not disturb one another. The mover and the drop are stored in `links`,
 * through which the rest of the scene reaches them.
 */
#include "overworld/movement/player_duck.h"

#include "engine/draw/groups.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_mask.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

/// The duck's picture is a little in front of whatever else stands in its row.
constexpr float kInFront = -0.02f;
constexpr float kDropHeight = 4;

Template flagTemplate() {
    // Six pictures make twelve entries in `frames`; the sprite begins with the first, and `Flag`
    // gets them all.
    return {"flag", [](Object& flag) {
                std::vector<Image> frames;
                for (const char frame : std::string_view("012345")) {
                    // Each picture is held for two ticks.
                    frames.insert(frames.end(), 2, std::string("overworld/ground/flag") + frame);
                }
                flag.with<Sprite>(frames.front()).with<Flag>(frames).with<Animate>(Tween::popIn(0.2f));
            }};
}

/// Falls from above and bounces once.
Animate& addBounce(Object& object) {
    // The values are the share of the drop that is done, 1 being the ground. It is first reached
    // at 0.57 of 0.9 seconds, about 0.51; the dip to 0.91 then lifts the duck by 0.09 * 4 = 0.36.
    const Curve fall{{{0, 0},
                      {0.15f, 0.08f},
                      {0.3f, 0.3f},
                      {0.45f, 0.65f},
                      {0.57f, 1},
                      {0.7f, 0.92f},
                      {0.8f, 0.91f},
                      {0.92f, 1},
                      {1, 1}},
                     Curve::Shape::linear};
    Animate& bounce = object.attach<Animate>(Tween::once(0.9f).yFrom(kDropHeight, fall).on(Tween::Events::none));
    // Left disabled, so that building the scene does not set off the drop.
    bounce.setEnabled(false);
    return bounce;
}

void addWaterLook(Object& duck, Object& body, DuckMovement& mover) {
    // The mask hides what has sunk, and the shadow with it.
    Object& waterLine = body.add("waterLine").inactive();
    waterLine.add("depths", {0, -0.5f}).with<SpriteMask>("ui/pixel", Vec2{2, 1.08f});
    mover.waterLine = waterLine;
    // The depth overshoots: 0.8 when `w` is 0.6, then back to 0.5 when `w` is 1, so the duck
    // plunges and bobs up again.
    mover.waterAnimation = {{0, 0}, {0.6f, 0.8f}, {1, 0.5f}};

    // The ripples and the splash hang on `duck` rather than `body`, which keeps them out of the
    // mask group that cuts off the sunken part.
    mover.waterRipples = duck.add("ripples", {0, 0.04f, 0.05f})
                             .attach<ParticleEmitter>(ParticleOptions{
                                 .images = {"overworld/ground/ripple"},
                                 .rate = 3,
                                 .loop = true,
                                 .autoPlay = false,
                                 .lifetime = 1.1f,
                                 .speed = 0,
                                 .size = 1.8f,
                                 .sizeOverLife = {{0, 0.5f}, {1, 1}},
                                 .colorOverLife = {{0, Color{}}, {1, Color{1, 1, 1, 0}}},
                             });
    mover.waterSplash = duck.add("splash", {0, 0.1f, 2 * kInFront})
                            .attach<ParticleEmitter>(ParticleOptions{
                                .images = {"fx/droplet"},
                                .burst = 12,
                                .duration = 0.1f,
                                .autoPlay = false,
                                .radius = 0.3f,
                                .spread = 110,
                                .lifetime = {0.35f, 0.55f},
                                .speed = {2, 3.6f},
                                .size = {0.12f, 0.22f},
                                .colors = {Color{}, Color::hex(0xbfeafb)},
                                .gravity = 12,
                            });
}

}  // namespace

void addPlayerDuck(Scene& scene, CameraLinks& links) {
    Object& duck = scene.add("Duck").tagged("Duck");
    DuckMovement& mover = duck.attach<DuckMovement>();
    // The mover's `level` and `setLevel` look for this component on the same object.
    duck.with<NonSnapLevelPiece>();
    mover.flag = flagTemplate();
    mover.noFlagZone = links.object();
    mover.jumpAnimX = {{{0, 0}, {0.15f, 0}, {0.85f, 1}, {1, 1}}, Curve::Shape::linear};
    // The height overshoots as well: on a ledge 2 units high the duck is 5 units from its start at
    // 0.52 of the jump. Both curves rest at first, and the sideways one also at the end.
    mover.jumpAnimY = {{0, 0}, {0.14f, 0}, {0.3f, 1.7f}, {0.52f, 2.5f}, {0.72f, 2.1f}, {0.86f, 1}, {1, 1}};

    Object& body = duck.add("body").with<MaskGroup>(Masking::outside);
    Object& inner = body.add("inner", {0, 0, kInFront});
    mover.inner = inner;
    // A sibling of `bounce`, so the shadow stays on the ground during the drop, yet sinks with
    // `inner`.
    mover.shadow = inner.add("shadow").scaled(kOverworldDuckScale).attach<Sprite>("duck/shadow");
    Object& bounce = inner.add("bounce");
    // Flattened along z, so that nothing comes between the layers of the rig.
    Object& size = bounce.add("size", {0, 0, kInFront});
    size.setLocalScale({kOverworldDuckScale, kOverworldDuckScale, 0.1f});
    Object& look = size.add("look");
    makeDuck(look, {.overworld = true, .shadow = false});
    look.with<Animate>(Tween::punch(1.25f, 0.5f));
    addWaterLook(duck, body, mover);

    links.duck = mover;
    links.duckBounce = addBounce(bounce);

    Object& arrow = scene.add("directionArrow").with<DirectionArrow>().scaled(1, 0.6f);
    // `DirectionArrow` takes its first child as the arrow, so nothing may be added before this
    // one.
    arrow.add("inside", {0, 0, 0.05f}).with<Sprite>("overworld/ground/pointer");
}

}  // namespace mire
