/*
 * Opens or closes holes in a cover that lies on the camera, as `i` runs from 0 to 1 in real time.
 * `update` advances `i` and `draw` turns it into scales, until `arrive` removes an intro, loads
 * the target, or starts a background load. That load sets `go` to false, after which each frame
 * goes to `showProgress` instead, until the new scene may take over. The builder makes the art for
 * both looks, because the fields that choose between them are set after it returns.
 */
#include "shell/shop_transition.h"

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/sprite_mask.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/cover/cover_art.h"
#include "shell/extension_methods.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kCircleSeconds = 0.5f, kShutterSeconds = 1;
constexpr float kOpenCircleScale = 10, kOpenShutterScale = 40;
/// From the duck's feet to its middle, and from a door to where the duck comes out.
constexpr Vec2 kDuckCentre{0, 0.32f}, kStepOutside{0, -0.64f};
constexpr float kLoadedProgress = 0.9f, kBrighteningPerFrame = 0.1f;

/// The edge of a hole, inked and lit like those of the covered transition. The cover shows it only outside the hole.
Object& rimmed(Object& hole) {
    const SpriteMask& mask = hole.get<SpriteMask>();
    // The scales are relative to the hole: yellow reaches 1.07 of its size and ink 1.1. As
    // children of the hole, both edges grow and shrink with it.
    for (const auto& [name, scale, color] : {std::tuple{"outline", 1.1f, kInk}, {"rim", 1.07f, Palette::kYellow}}) {
        Sprite& edge = hole.add(name).scaled(scale).attach<Sprite>(mask.image, color);
        edge.mode = mask.mode;
        edge.size = mask.size;
    }
    return hole;
}

}  // namespace

void ShopTransition::start() {
    circle->setActive(!shutters);
    for (const Ref<Object>& shutter : shutterObjects) shutter->setActive(shutters);
    // Has to come before `draw`, which centres the circle on this position.
    if (intro && !shutters) targetPosition = OverworldGlobals::duckPosition;
    draw();
}

void ShopTransition::update() {
    scaleWithCamera(object());
    if (!go) return showProgress();
    i += Time::unscaledDeltaTime() / (shutters ? kShutterSeconds : kCircleSeconds);
    if (i > 1) {
        // Overshoot is cut off so that the last drawing is exact: an exit ends at openness 0,
        // fully closed.
        i = 1;
        arrive();
    }
    draw();
}

void ShopTransition::arrive() {
    if (intro) return object().destroy();
    if (shutters && showLoadingText) {
        loadingText->setActive(true);
        Log::warning("Loading \"{}\" in the background", targetScene);
        async_ = Scenes::loadInBackground(targetScene);
        // Holds the loaded scene back until `showProgress` releases it. `go` is cleared only once
        // `async_` is set, so `showProgress` can use it without a check.
        async_->allowActivation = false;
        go = false;
        return;
    }
    Scenes::load(targetScene);
    const bool staysPut = targetScene == "Training" && OverworldGlobals::currentWorld != Worlds::FARM;
    // Moves the saved position 0.64 down, off the door, so that the duck does not come back
    // standing in it.
    if (!shutters && !staysPut) OverworldGlobals::duckPosition += kStepOutside;
}

void ShopTransition::draw() {
    // An exit at `i` 0.25 has openness 0.75: the circle's scale is 7.5, while the cube brings the
    // shutters to about 16.9 of 40, so they close fastest at first.
    const float openness = intro ? i : 1 - i;
    SetPos(*circle, targetPosition + kDuckCentre);
    SetScaleXY(*circle, openness * kOpenCircleScale);
    for (const Ref<Object>& shutter : shutterObjects) {
        SetScaleXY(*shutter, openness * openness * openness * kOpenShutterScale);
        Rotate(*shutter, intro ? 1 : -1);
    }
}

void ShopTransition::showProgress() {
    Label& label = loadingText->get<Label>();
    if (async_->progress >= kLoadedProgress) {
        label.setText("");
        async_->allowActivation = true;
        return;
    }
    label.setText(fmt::format("Loading {}%", roundToInt(async_->progress * 100)));
    // The label starts as transparent black and gains 0.1 a frame in all four channels, so it is
    // opaque white after about ten frames. Red stands for all of them when the level is read back.
    const float level = clamp01(label.color.r + kBrighteningPerFrame);
    label.color = {level, level, level, level};
}

ShopTransition& addShopTransition(std::string name) {
    constexpr float kShutterSpacing = 5;
    constexpr Vec2 kShutterSize{0.2f, 0.2f};

    Object& root = Camera::main().object().add(std::move(name), {0, 0, Depth::kCover});
    addCoverSheet(root);
    auto& transition = root.attach<ShopTransition>();
    transition.circle = rimmed(root.add("circle").with<SpriteMask>("transition/circle"));
    // Five columns by three rows, 5 apart, so the centres span -10 to 10 across and -5 to 5 up.
    for (int column = -2; column <= 2; ++column) {
        for (int row = -1; row <= 1; ++row) {
            const Vec2 place = Vec2(column, row) * kShutterSpacing;
            transition.shutterObjects.emplace_back(
                rimmed(root.add("shutter", place).with<SpriteMask>("ui/pixel", kShutterSize)));
        }
    }
    const TextStyle unlit{.size = TextSize::kBanner, .color = {0, 0, 0, 0}};
    transition.loadingText = addLabel(root, "loadingText", {}, {}, unlit).object().inactive();
    return transition;
}

}  // namespace mire
