#include "training/training_frame.h"

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/physics/pointer.h"
#include "engine/scene.h"
#include "shell/input/touch_control.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "training/end_boxes.h"

namespace mire {
namespace {

// In the HUD. The card's blur takes in whatever a game puts there at z = 0, and leaves the frame sharp.
constexpr float kCardZ = -4, kFrameZ = -8;
constexpr float kMargin = 0.25f, kButtonScale = 0.86f;
/// From the camera.
constexpr Vec3 kBandPlace{0, 0, 3.2f};

/// Keeps presses on the frame's buttons, and on pop-ups, from being played as well.
class PressGuard : public Behaviour {
public:
    explicit PressGuard(Object& buttons) : buttons_(buttons) {}

    void update() override {
        if (!Input::mouseDown()) return;
        const Ref<Object> pressed = Pointer::hovered();
        if ((pressed && pressed->isInside(*buttons_)) || PopUp::anyOpen()) Pointer::claimPress();
    }

private:
    Ref<Object> buttons_;
};

/// Waits for the start, by when the scene has set its camera up.
class TouchBands : public Behaviour {
public:
    explicit TouchBands(std::vector<TouchBand> bands) : bands_(std::move(bands)) {}

    void start() override {
        const Camera& camera = Camera::main();
        for (const TouchBand& one : bands_) {
            Object& band = addOnScreenButton(scene(), one.start, one.end, one.arrowDegrees);
            band.setParent(camera.object(), /*keepWorldTransform=*/false);
            band.setLocalPosition(kBandPlace);
            Object& arrow = band.child("arrow");
            arrow.scaled(arrow.localScale().x * camera.orthographicSize / kInterfaceHalfHeight);
        }
    }

private:
    std::vector<TouchBand> bands_;
};

void addXPBar(float xpPerSecond) {
    const Vec2 centre = (kSkillBarSize / 2 + Vec2{kMargin, kMargin}) * Vec2{1, -1};
    Object& card = addCard(hud(Anchor::topLeft), "xpCard", {centre, kFrameZ}, kSkillBarSize);
    KeepSkillLevelProgress& bar = addSkillBar(card, "xpBar", {}, MiniGame::skill());
    bar.increaseXpOverTime = xpPerSecond > 0;
    bar.xpPerSecond = xpPerSecond;
}

Object& addButtons() {
    Object& buttons = hud(Anchor::topRight).add("frameButtons", {0, -0.73f, kFrameZ});
    addPauseButton(buttons, {-1.8f, 0}).scaled(kButtonScale);
    leadBackToDojo(addRoundButton(buttons, "leave", {-0.73f, 0}, "ui/leave", ButtonColor::red)).scaled(kButtonScale);
    return buttons;
}

}  // namespace

// Behaviours run in the order of these lines: the end box saves on a press before the guard hides it, and the card sees
// only the presses that the guard lets through.
void addTrainingFrame(Scene& scene, const TrainingFrameOptions& options) {
    Object& frame = scene.add("trainingFrame").with<MiniGame>().with<TouchBands>(options.touchBands);
    addXPBar(options.xpPerSecond);
    addCoinGUI(hud(Anchor::topRight), {-3.6f, -0.73f, kFrameZ});
    addEndBoxes(frame.attach<GameEnder>());
    frame.with<PressGuard>(addButtons());
    addIntroCard(hud(), kCardZ);
}

}  // namespace mire
