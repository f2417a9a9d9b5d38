#include <map>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/farm_speed/farm_speed.h"
#include "shell/backdrop.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"
#include "text/translator.h"
#include "training/trainer.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. All that matters lies within the 6.6 units to each side that a 4:3 view shows.
constexpr Vec3 kDuckFeet{-4.7f, -2.5f, 0}, kTrainerFeet{4.7f, -2.5f, 0.5f}, kBooth{0, -2.35f, 1};
/// The signs stand up here, in front of the booth's back wall and behind its counter.
constexpr Vec3 kSigns{0, 1.55f, 1.5f};
constexpr float kSlotGap = 1.55f;
constexpr Vec3 kStopwatch{0, 3.7f, 1}, kCoinPlace{2.5f, 0.75f, 1.2f};
/// Two rows of two on the HUD's bottom edge, below the ground line, so that a finger or the mouse can slide from any
/// pad to any other without crossing a third.
constexpr Vec2 kPadSize{1.95f, 1}, kPadGap{0.45f, 0.25f};
constexpr float kPadsBottom = 0.15f;
constexpr float kHeldScale = 0.92f;

struct Colour {
    const char* name;
    const char* paddle;
    const char* sign;
    ButtonColor button;
    Key key;
    const char* keyName;
    /// As `GamepadDetector::ButtonPushed` takes it: A, B, X, Y.
    int gamepadButton;
};

/// The colours in the order of their bits, which is also their order on screen.
constexpr std::array<Colour, farmspeed::kColours> kColours{{
    {"green", "games/farm_speed/paddleGreen", "games/farm_speed/signLeaf", ButtonColor::green, Key::a, "A", 0},
    {"red", "games/farm_speed/paddleRed", "games/farm_speed/signHeart", ButtonColor::red, Key::s, "S", 1},
    {"blue", "games/farm_speed/paddleBlue", "games/farm_speed/signDrop", ButtonColor::blue, Key::d, "D", 2},
    {"yellow", "games/farm_speed/paddleYellow", "games/farm_speed/signStar", ButtonColor::yellow, Key::f, "F", 3},
}};

/// Holds the colour of each pad that a finger lands or slides on until the finger lifts, so that several fingers, or
/// one that slides across, hold several colours at once. The held mouse button is a touch too, so a mouse can play.
class ColourPads : public Behaviour {
public:
    ColourPads(farmspeed& game, std::array<Ref<Object>, farmspeed::kColours> pads) : game_(game), pads_(pads) {}

    void update() override {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == Touch::Phase::ended) {
                lift(touch);
            } else {
                cover(touch);
            }
        }
        for (int k = 0; k < farmspeed::kColours; ++k) {
            pads_.at(k)->scaled(game_->holding(1 << k) ? kHeldScale : 1);
        }
    }

private:
    void cover(const Touch& touch) {
        const Vec2 point = Camera::main().screenToWorld(touch.position);
        for (int k = 0; k < farmspeed::kColours; ++k) {
            const Object& pad = *pads_.at(k);
            if (!Rect::around(pad.position().xy(), kPadSize * pad.worldScale().xy()).contains(point)) continue;
            int& held = held_[touch.id];
            if ((held & (1 << k)) != 0) continue;
            held |= 1 << k;
            game_->down(1 << k);
        }
    }

    void lift(const Touch& touch) {
        const auto found = held_.find(touch.id);
        if (found == held_.end()) return;
        for (int k = 0; k < farmspeed::kColours; ++k) {
            if ((found->second & (1 << k)) != 0) game_->up(1 << k);
        }
        held_.erase(found);
    }

    Ref<farmspeed> game_;
    std::array<Ref<Object>, farmspeed::kColours> pads_;
    std::map<int, int> held_;
};

Template floatingLabel(std::string text, Color colour) {
    return {"time+", [text = std::move(text), colour](Object& label) {
                label.with<Label>(text, outlinedText(0.65f, {}, colour));
            }};
}

/// The signs are the trainer's: its clip raises them and holds them up for the answer.
farmspeed& addSigns(Scene& scene) {
    scene.add("booth", kBooth).with<Sprite>("games/farm_speed/booth");
    Object& signs = scene.add("signs", kSigns);
    auto& game = signs.with<Animator>("farm_speed", "signs").attach<farmspeed>();
    game.trainer = signs.get<Animator>();
    for (int slot = 0; slot < farmspeed::kSlots; ++slot) {
        Object& sign = signs.add("color" + std::to_string(slot), {(slot - 1) * kSlotGap, 0, 0});
        sign.add("slot" + std::to_string(slot)).with<Animate>(Tween::punch(1.18f, 0.18f).on(Tween::Events::none));
        game.slots.at(slot) = sign.child(0).attach<Sprite>(kColours.at(0).paddle);
    }
    for (int k = 0; k < farmspeed::kColours; ++k) game.color.at(k) = kColours.at(k).paddle;
    return game;
}

void addStopwatch(Scene& scene, farmspeed& game) {
    Object& stopwatch = scene.add("stopwatch", kStopwatch).with<Sprite>("games/farm_speed/stopwatch");
    game.stopwatchAnimation =
        stopwatch.add("hand", {0, 0, -0.1f})
            .with<Sprite>("games/farm_speed/stopwatchHand")
            .attach<Animate>(Tween::once(1).rotationTo(360, Curve::linear()).on(Tween::Events::none));
    Object& plate = stopwatch.add("plate", {0, -1.1f, -0.2f}).with<Sprite>("games/farm_speed/timePlate");
    game.stopwatchText = addLabel(plate, "Text", {0, 0.02f}, "30", {.size = 0.5f, .color = Palette::kCream});
    game.labelPlace = stopwatch.add("time+", {1.95f, -1.3f, -0.5f});
    game.bonusLabel = floatingLabel("+" + decimal(0.5f, 1), Color::hex(0x8fe36b));
    game.penaltyLabel = floatingLabel("-1", Color::hex(0xff6b5e));
}

void addCoinGlow(Scene& scene, farmspeed& game) {
    Object& glow = scene.add("coinGlow", kCoinPlace);
    glow.add("light", {0, 0, 0.1f})
        .with<Sprite>("ui/glow", Color::hex(0xffe27a).withAlpha(0.8f))
        .with<Animate>(Tween::pulse(1.15f, 0.4f))
        .scaled(1.7f);
    instantiate(coinTemplate(), glow).scaled(1.3f);
    glow.setActive(false);
    game.coinGlow = glow;
    game.coinPlace = kCoinPlace.xy();
}

void addBubble(Scene& scene) {
    Object& root = scene.add("bubble", kTrainerFeet + Vec3{-0.2f, 3.0f, -0.5f});
    Object& sheet = root.add("sheet", {-0.9f, 0.7f}).with<Sprite>("ui/bubbleRight", Vec2{2.9f, 1.35f});
    auto& bubble = root.with<Animate>(Tween::popIn(0.12f).on(Tween::Events::none)).attach<FarmSpeedSpeechBubble>();
    bubble.bubbleText = addLabel(sheet, "text", {0, 0.15f}, "", bodyText({2.5f, 0.8f}, TextSize::kTitle));
}

void addPads(Scene& scene, farmspeed& game) {
    std::array<Ref<Object>, farmspeed::kColours> pads;
    for (int k = 0; k < farmspeed::kColours; ++k) {
        const Colour& colour = kColours.at(k);
        const Vec2 cell{static_cast<float>(k % 2) - 0.5f, 1.f - static_cast<float>(k / 2)};
        const Vec3 place{cell.x * (kPadSize.x + kPadGap.x),
                         kPadsBottom + kPadSize.y / 2 + cell.y * (kPadSize.y + kPadGap.y), 0};
        Object& pad = hud(Anchor::bottom).add(colour.name, place);
        addButton(pad, "button", {},
                  {.text = colour.keyName, .icon = colour.sign, .color = colour.button, .size = kPadSize})
            .get<Button>()
            .clicks = false;
        pad.with<FarmSpeedKeyboardControl>([&](FarmSpeedKeyboardControl& control) {
            control.buttonId = 1 << k;
            control.key = colour.key;
            control.gamepadButton = colour.gamepadButton;
            control.farmSpeed = game;
        });
        pads.at(k) = pad;
    }
    scene.add("pads").with<ColourPads>(game, pads);
}

}  // namespace

void buildFarmSpeed(Scene& scene) {
    addTrainingFrame(scene);
    addBackdrop(scene, "games/farm_speed");

    Object& trainer = scene.add("trainer", kTrainerFeet);
    makeDuck(trainer, {.look = trainerLook(Worlds::FARM), .facing = Facing::left, .clips = "farm_speed"});
    Object& player = scene.add("player", kDuckFeet);
    makeDuck(player, {.facing = Facing::right});

    farmspeed& game = addSigns(scene);
    game.coach = trainer.get<AnimationControl>();
    game.duck = player.get<AnimationControl>();
    addStopwatch(scene, game);
    addCoinGlow(scene, game);
    addBubble(scene);
    addPads(scene, game);
}

}  // namespace mire
