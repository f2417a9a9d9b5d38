/*
 * Holds the pieces that the storefront scenes share: ducks that make timed moves, speech bubbles,
 * the price button, the HUD and the selector. Showing a bubble made by spokenBy enables its
 * Speech, which starts the speaker's move; Performer then counts down and goes back to the
 * starting clip.
 */
#include "overworld/buildings/storefront.h"

#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr float kSpeechSeconds = 1.6f;
constexpr float kTailLength = 0.26f;

class Speech : public Behaviour {
public:
    Speech(Performer& speaker, std::string move) : speaker_(speaker), move_(std::move(move)) {}

    // Runs each time the bubble is activated, so hiding and showing it again repeats both the move
    // and the pop.
    void onEnable() override {
        speaker_->perform(move_, kSpeechSeconds);
        object().get<Animate>().Replay();
    }

private:
    Ref<Performer> speaker_;
    std::string move_;
};

}  // namespace

// Replaces a move that is still under way. Asking for the clip that is already playing only resets
// the time left, as update does not restart it.
void Performer::perform(std::string state, float seconds) {
    state_ = std::move(state);
    secondsLeft_ = seconds;
}

void Performer::update() {
    secondsLeft_ -= Time::deltaTime();
    auto& control = object().get<AnimationControl>();
    // Once the time is up the duck falls back to its start state. Switching only on a difference
    // keeps the clip from restarting every frame.
    const std::string& due = secondsLeft_ > 0 ? state_ : control.startState;
    if (control.currentState() != due) control.gotoAndPlay(due);
}

Performer& makePerformer(Object& object, Facing facing, std::optional<DuckLook> look) {
    makeDuck(object, {.look = look, .facing = facing, .clips = "shop", .unscaledTime = true});
    return object.attach<Performer>();
}

Object& addBubble(Object& parent, std::string name, Vec3 tip, Vec2 size, float tailX) {
    Object& bubble = parent.add(std::move(name), tip);
    // The bubble's origin is the tail's tip, so the body is lifted by the tail's length and half
    // its own height.
    bubble.add("body", {-tailX, kTailLength + size.y / 2}).with<Sprite>("ui/bubble", size);
    bubble.add("tail", Depth::raised({0, kTailLength})).with<Sprite>("ui/bubbleTail");
    return bubble;
}

Object& spokenBy(Object& bubble, Performer& speaker, std::string move) {
    // Animate has to be there as well, since Speech replays it on being enabled.
    return bubble.with<Animate>(Tween::popIn()).with<Speech>(speaker, std::move(move));
}

Object& addPriceButton(Object& parent, std::string name, Vec3 position, const Caption& caption, float width) {
    constexpr float kHeight = 1.12f, kLift = 0.07f, kMargin = 0.22f, kPriceWidth = 0.8f, kCoinSide = 0.55f;
    Object& button = addButton(parent, std::move(name), position,
                               {.text = caption, .color = ButtonColor::green, .size = {width, kHeight}});
    const Button& feel = button.get<Button>();
    // Laid out from the right edge: margin, price, coin, and the caption in what is left. For a
    // width of 4 the price starts at 0.98, the coin is centred at 0.705, and the caption gets
    // -1.78 to 0.33.
    const float priceLeft = width / 2 - kMargin - kPriceWidth;
    addIcon(feel.face(), "coin", {priceLeft - kCoinSide / 2, kLift}, "ui/coin", kCoinSide);
    addLabel(feel.face(), "price", {priceLeft + kPriceWidth / 2, kLift}, "",
             bodyText({kPriceWidth, 0.7f}, TextSize::kButton));

    const float captionLeft = kMargin - width / 2, captionRight = priceLeft - kCoinSide - 0.1f;
    feel.label().setBox({captionRight - captionLeft, 0.7f});
    feel.label().object().setLocalPosition(Depth::raised({(captionLeft + captionRight) / 2, kLift}));
    return button;
}

Object& addStorefrontHud(Transition::Type leaving) {
    addCoinPill(hud(Anchor::topRight), {-1.45f, -0.75f});
    return addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "Overworld", leaving);
}

GamepadButtonSelector& addStorefrontSelector() {
    return scene().add("selector", {0, 0, -7}).with<Sprite>("ui/highlight", Vec2{1, 1}).attach<GamepadButtonSelector>();
}

}  // namespace mire
