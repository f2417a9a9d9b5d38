#include "engine/animation/animator.h"
#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/farm_forest/farm_special/farm_special.h"
#include "shell/backdrop.h"
#include "shell/widgets/widgets.h"
#include "training/trainer.h"
#include "training/training_frame.h"

namespace mire {
namespace {

using Game = minigame_Special_1::minigame_Special_1;

// Layout. All that matters lies within the 6.6 units to each side that a 4:3 view shows.
constexpr Vec3 kPivot{0, -2.2f, 3};
/// The wedges' reach, and where along the arrow its tip is judged.
constexpr float kWedgeReach = 4.4f, kTipReach = 3.75f;
constexpr Vec3 kHit{0, 2.75f, 1};
/// At a scale of 1; a flash grows to half of it.
constexpr float kFlashSize = 4;
constexpr Vec3 kDuckFeet{-4.6f, -2.5f, 0}, kTrainerFeet{4.6f, -2.5f, 0};
constexpr std::array kTorches{-10.8f, -8.4f, -6.2f, -3.1f, 3.1f, 6.2f, 8.4f, 10.8f};
constexpr float kTorchFeet = -2.35f, kFlameHeight = 2.1f, kTorchZ = 4;
constexpr std::array kLights{-3.1f, 3.1f};
constexpr float kLightSize = 4.5f;
/// The floor mirrors the two flames nearest the dial from a small drawing of a flame, made out of the view: its size
/// in pixels, its pixels to a unit, and the squash and strength of the mirrored picture.
constexpr int kStudioWidth = 40, kStudioHeight = 56;
constexpr float kStudioPixelsPerUnit = 20;
constexpr Vec3 kStudio{0, -60, 0};
constexpr float kReflectionDrop = 0.2f;
constexpr Vec2 kReflectionScale{2.2f, -0.4f};
constexpr float kReflectionStrength = 0.3f;
/// On the HUD's bottom edge.
constexpr Vec3 kEnergyBar{0.35f, 0.75f, 0};
constexpr Vec2 kEnergyBarSize{5.2f, 0.5f};

// Tuning
/// Phase a second at the start. The swing quickens at every press; from a slow start a run lasts, and pays, a little
/// less, so that the Farm's band takes a couple of minutes to train.
constexpr float kStartSwingSpeed = 1;

constexpr Color kRed = Color::hex(0xff6b5e), kYellow = Color::hex(0xffd84a), kGreen = Color::hex(0x8fe36b);

/// The first child is the area: its x scale is the wedge's width.
Object& addWedge(Scene& scene, const char* name, const char* image, float z) {
    Object& wedge = scene.add(name, {kPivot.xy(), z});
    wedge.add("area").with<Sprite>(image).with<PolygonCollider>(
        std::vector<Vec2>{{0, 0}, {-kWedgeReach, kWedgeReach}, {kWedgeReach, kWedgeReach}}, kTrigger);
    return wedge;
}

void addDial(Scene& scene, Game& game) {
    scene.add("dial", kPivot).with<Sprite>("games/farm_special/dial");
    scene.add("dialBase", kPivot + Vec3{0, 0, -0.45f}).with<Sprite>("games/farm_special/dialBase");
    game.yellowTriangle = addWedge(scene, "yellow", "games/farm_special/wedgeYellow", kPivot.z - 0.1f);
    game.greenTriangle = addWedge(scene, "green", "games/farm_special/wedgeGreen", kPivot.z - 0.2f);
    scene.add("hub", kPivot + Vec3{0, 0, -0.3f}).with<Sprite>("games/farm_special/hub");
    Object& arrow = scene.add("arrow", kPivot + Vec3{0, 0, -0.4f}).with<Sprite>("games/farm_special/arrow");
    game.arrow = arrow;
    game.arrowEnd = arrow.add("tip", {0, kTipReach, 0});
    scene.add("cap", kPivot + Vec3{0, 0, -0.5f}).with<Sprite>("games/farm_special/cap");
}

Ref<Object> addFlash(Scene& scene, const char* name, Color colour) {
    Object& flash =
        scene.add(name, kHit).with<Sprite>("fx/burst", Vec2{kFlashSize, kFlashSize}, DrawMode::fitted, colour);
    flash.get<Sprite>().additive = true;
    flash.setLocalScale({0, 2, 1});
    return flash;
}

void addFires(Scene& scene, Game& game) {
    for (const float x : kTorches) {
        Object& torch = scene.add("torch", {x, kTorchFeet, kTorchZ}).with<Sprite>("games/farm_special/torch");
        torch.add("flame", {0, kFlameHeight, -0.1f}).with<Sprite>("games/farm_special/flame");
        game.fire.push_back(torch.attach<Animator>("farm_special", "Special1_fire1"));
    }
    for (const float x : kLights) {
        Object& light = scene.add("light", {x, kTorchFeet + kFlameHeight + 0.4f, kTorchZ + 0.5f});
        light.add("glow").with<Sprite>("ui/glow", Color::hex(0xffa640).withAlpha(0.6f)).scaled(kLightSize);
        light.child("glow").get<Sprite>().additive = true;
        game.light.push_back(light);
    }
}

/// Burns like the torches of the dial.
class FollowFire : public Behaviour {
public:
    FollowFire(Game& game, Animator& flame) : game_(game), flame_(flame) {}

    void update() override {
        if (std::exchange(shown_, game_->currentFire) == game_->currentFire || game_->currentFire < 1) return;
        flame_->crossFade(Game::kFireStates.at(static_cast<std::size_t>(game_->currentFire - 1)),
                          Game::kFireFadeSeconds);
    }

private:
    Ref<Game> game_;
    Ref<Animator> flame_;
    int shown_ = -1;
};

void addReflections(Scene& scene, Game& game) {
    Object& studio = scene.add("flameStudio", kStudio);
    auto& drawn = studio.attach<RenderTexture>(kStudioWidth, kStudioHeight, kStudioPixelsPerUnit);
    const float bottom = -0.5f * kStudioHeight / kStudioPixelsPerUnit;
    Object& torch = studio.add("torch", {0, bottom});
    torch.add("flame").with<Sprite>("games/farm_special/flame");
    torch.with<FollowFire>(game, torch.attach<Animator>("farm_special", "Special1_fire1"));

    for (const float x : kLights) {
        // The copy has 100 pixels to a unit; it hangs from the floor line, the flame's foot uppermost.
        const Vec2 scale = kReflectionScale * (100 / kStudioPixelsPerUnit);
        const float hang = 0.5f * kStudioHeight / 100.f * std::abs(scale.y);
        Object& reflection = scene.add("reflection", {x, kTorchFeet - kReflectionDrop - hang, kTorchZ + 0.2f});
        reflection.setLocalScale({scale, 1});
        Sprite& picture = reflection.attach<Sprite>(Image{}, Color{1, 1, 1, kReflectionStrength});
        picture.additive = true;
        reflection.attach<minigame_Special_1::ApplyRenderTexture>().rawimage = drawn;
    }
}

void addEnergyBar(Game& game) {
    Object& root = hud(Anchor::bottom).add("energyBar", kEnergyBar);
    game.gage_green = addBar(root, "gage_green", {}, kEnergyBarSize, Palette::kGreen, 1);
    root.add("sign", {-kEnergyBarSize.x / 2 - 0.45f, 0, -0.1f}).with<Sprite>("games/farm_special/energy");
}

}  // namespace

void buildFarmSpecial(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/farm_special");

    auto& game = scene.add("game").attach<Game>();
    game.currentSpeed = kStartSwingSpeed;
    addDial(scene, game);
    addFires(scene, game);
    addReflections(scene, game);
    game.hit = scene.add("hit", kHit);
    game.reff = addFlash(scene, "reff", kRed);
    game.yeff = addFlash(scene, "yeff", kYellow);
    game.geff = addFlash(scene, "geff", kGreen);
    addEnergyBar(game);

    Object& player = scene.add("player", kDuckFeet);
    makeDuck(player, {.facing = Facing::right});
    game.duck = player.get<AnimationControl>();
    makeDuck(scene.add("trainer", kTrainerFeet), {.look = trainerLook(Worlds::FARM), .facing = Facing::left});
}

}  // namespace mire
