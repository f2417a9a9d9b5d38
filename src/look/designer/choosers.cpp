/*
 * Turns presses and stick pushes into the player's look. The colour, eye and hair choosers write
 * their value straight into `PlayerInfo` and answer `isChosen` by reading it back, so nothing has
 * to be kept in step. A mouse press clicks a chooser and then brings the `Highlighter` to it; a
 * stick push moves the highlighter first, which then clicks. The slider works by position instead,
 * mapping its knob's x to the hue.
 */
#include "look/designer/choosers.h"

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "look/designer/text_input.h"
#include "look/duck_look.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/gauges.h"

namespace mire {
namespace {

/// How far beyond the slider's ends, and above and below it, a press still takes the knob.
constexpr Vec2 kSliderReach{0.5f, 1};
constexpr float kStickThreshold = 0.5f;
/// A jump goes to the chooser nearest the point this far along the stick's direction.
constexpr float kJumpLength = 1.5f;

}  // namespace

void Selection2::onMouseDown() {
    Click();
    if (highlighter) highlighter->moveOnto(*this);
}

void ColourSelection::Click() {
    PlayerInfo::colourId = colourID;
    Log::info("{}", colourID);
}
bool ColourSelection::isChosen() const { return PlayerInfo::colourId == colourID; }
void ColourSelection::start() { object().findInChildren<Sprite>()->color = DuckColours::colours.at(colourID); }

// The chosen picture gets a veil of alpha 0, the others one of 0.5.
void PictureSelection::update() { veil->color.a = 1 - opacity(); }

void EyeSelect::Click() { PlayerInfo::eyeId = eyeID; }
bool EyeSelect::isChosen() const { return PlayerInfo::eyeId == eyeID; }

void HairSelect::Click() { PlayerInfo::hairId = hairID; }
bool HairSelect::isChosen() const { return PlayerInfo::hairId == hairID; }
void HairSelect::update() {
    PictureSelection::update();
    object().get<ItemSlot>().setSelected(isChosen());
}

void NoHairButton::Click() { PlayerInfo::hairId = 0; }
bool NoHairButton::isChosen() const { return PlayerInfo::hairId == 0; }

void RandomNameButton::Click() {
    // While this is set, `TextInput::update` copies the keyboard's text over `text` each frame,
    // which would undo the pick.
    nameInput->keyboarded = false;
    nameInput->text = Random::pick(names);
}

bool EyeColourSlider::MouseIsOverBar() const {
    const Vec3 pointer = GetWorldMousePosition(Camera::main());
    return pointer.x > leftPosition - kSliderReach.x && pointer.x < rightPosition + kSliderReach.x &&
           std::abs(pointer.y - object().position().y) < kSliderReach.y;
}

// The inverse of the mapping in `update`: with ends at -0.2 and 5.4, a hue of 0.25 puts the knob
// at 1.2.
void EyeColourSlider::start() { SetPosX(object(), lerp(leftPosition, rightPosition, PlayerInfo::eyeHue)); }

void EyeColourSlider::update() {
    const bool gamepad = GamepadDetector::gamepadMode;
    const bool focused = gamepad && selector->position().y < kLastRowTop;
    float x = object().position().x;
    if (focused) x += GamepadControl::Horizontal() * Time::deltaTime();
    // Set after the stick's step, so a drag overrides it; the clamp then holds either one between
    // the ends.
    if (dragging) x = GetWorldMousePosition(Camera::main()).x;
    x = clamp(x, leftPosition, rightPosition);
    SetPosX(object(), x);
    if (focused) SetPosX(*selector, x);

    PlayerInfo::eyeHue = inverseLerp(leftPosition, rightPosition, x);
    object().get<Sprite>().color = DuckLook::ofPlayer().eyeColour();

    if (gamepad ? !focused : !Input::mouseHeld()) dragging = false;
    // Checked after the knob has moved, so a press shows its effect from the next frame.
    if (Input::mouseDown() && MouseIsOverBar()) dragging = true;
}

void Highlighter::add(Selection2& option) {
    options2.emplace_back(option);
    option.highlighter = this;
}

void Highlighter::moveOnto(const Selection2& option) {
    object().setPosition(Depth::raised(option.object().position()));
}

void Highlighter::start() {
    ownSprite = object().get<Sprite>();
    for (const Ref<Selection2>& option : options2) {
        if (option->isChosen()) moveOnto(*option);
    }
}

void Highlighter::update() {
    const Vec2 stick{GamepadControl::Horizontal(), GamepadControl::Vertical()};
    if (std::abs(stick.x) < kStickThreshold && std::abs(stick.y) < kStickThreshold) {
        // A held stick jumps once, as `ready` returns only when both axes are under the threshold.
        ready = true;
    } else if (std::exchange(ready, false)) {
        jump(stick.normalized());
    }
    if (hair) ownSprite->setEnabled(object().position().y < kLastRowTop);
}

// From the first swatch, a push right aims 1.5 along; the neighbour at 1.32 is 0.18 off and wins.
// At the row's end the marker's own chooser can be nearest, and is clicked again.
void Highlighter::jump(Vec2 direction) {
    if (options2.empty()) return;
    const Vec2 aim = object().position().xy() + direction * kJumpLength;
    Selection2& nearest = **std::ranges::min_element(
        options2, {}, [aim](const Ref<Selection2>& option) { return distance(option->object().position().xy(), aim); });
    moveOnto(nearest);
    nearest.Click();
}

}  // namespace mire
