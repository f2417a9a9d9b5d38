/*
 * Builds buttons and gives them their feel. The object carries the click area and the `Button`,
 * while its child "face" holds the plate and the sign, so the squash does not change the area that
 * takes clicks. The mouse handlers set flags, `update` springs the face towards the scale that
 * they ask for, and `paint` picks the art and fading from the colour and `interactable_`. Children
 * are found by the names "face", "plate", "label" and "icon", which must match between the
 * building code and the lookups.
 */
#include "shell/widgets/button.h"

#include <array>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "shell/help.h"
#include "shell/music.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/gauges.h"

namespace mire {
namespace {

// Indexed by the value of `ButtonColor`, so the order must be the same. The names end the image
// paths, as in "ui/buttonYellow".
constexpr std::array kColorNames{"Yellow", "Green", "Red", "Blue", "Grey", "White"};

/// The height of the art, how far its top face lies above its pivot, and the room for a sign on it.
constexpr float kArtHeight = 1.12f, kLift = 0.07f, kIconSide = 0.66f;
constexpr float kPadding = 0.22f, kIconGap = 0.1f;
constexpr float kDisabledAlpha = 0.5f;

constexpr Vec2 kHoverScale{1.07f, 1.07f}, kPressScale{1.04f, 0.86f};
/// A lively spring, stepped once a frame.
constexpr float kStiffness = 0.3f, kDamping = 0.62f;

// The size of the sign relative to a button of normal height. A wide button stops at 1.25, reached
// at a height of 1.4; for a round one the first value is the smaller, so it has no such limit.
float zoomOf(const ButtonStyle& style, Vec2 size) {
    return std::min(size.y / kArtHeight, style.round ? size.y : 1.25f);
}

float textSizeFor(float zoom) { return std::max(TextSize::kButton * zoom, TextSize::kBody); }

void addSign(Object& face, const ButtonStyle& style, Vec2 size) {
    const float zoom = zoomOf(style, size);
    const float iconSide = kIconSide * zoom;
    Vec2 textBox{size.x - 2 * kPadding, size.y - 0.38f * zoom};
    Vec2 textCentre{0, kLift * std::min(zoom, 1.f)};
    if (style.icon && style.text.text.empty()) {
        addIcon(face, "icon", {0, kLift * zoom}, style.icon, iconSide);
        return;
    }
    if (style.icon) {
        // Placed from the full text box, before the next lines narrow it. At 2.8 by 1.12 the box
        // is 2.36 wide and the icon sits at -0.85; the text then gets 1.6, centred on 0.38, which
        // leaves the gap of 0.1 between them.
        addIcon(face, "icon", {(iconSide - textBox.x) / 2, textCentre.y}, style.icon, iconSide);
        textBox.x -= iconSide + kIconGap;
        textCentre.x += (iconSide + kIconGap) / 2;
    }
    addLabel(face, "label", textCentre, style.text, bodyText(textBox, textSizeFor(zoom)));
}

}  // namespace

// Measured on a label of its own that is never shown.
float widthToFit(const ButtonStyle& style) {
    constexpr float kRoundingRoom = 0.02f;
    const float zoom = zoomOf(style, style.size);
    const float text = Label(style.text.text, bodyText({}, textSizeFor(zoom))).textSize().x;
    return text + (style.icon ? kIconSide * zoom + kIconGap : 0) + 2 * kPadding + kRoundingRoom;
}

Sprite& Button::icon() const { return face().child("icon").get<Sprite>(); }

void Button::setColor(ButtonColor color) {
    color_ = color;
    paint();
}

// The flags are cleared because a release or exit may not arrive once the click area is off, and
// the face would stay squashed or grown. `color_` is kept, so the colour returns with the clicks.
void Button::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    object().get<ClickArea>().setEnabled(interactable);
    hovered_ = held_ = false;
    paint();
}

void Button::paint() {
    // A button from `makeButton` has no plate and may have no sign, so missing children are passed
    // over.
    if (const Ref<Object> plate = face().findChild("plate")) {
        const char* color = kColorNames[static_cast<int>(interactable_ ? color_ : ButtonColor::grey)];
        plate->get<Sprite>().image = std::string(round_ ? "ui/round" : "ui/button") + color;
    }
    for (const char* sign : {"label", "icon"}) {
        const Ref<Object> child = face().findChild(sign);
        if (child) child->get<Renderer>().color.a = interactable_ ? 1 : kDisabledAlpha;
    }
}

void Button::onDisable() { hovered_ = held_ = false; }

void Button::onMouseDown() {
    held_ = true;
    // Jumps straight to the squash instead of springing there, so that even a very short click
    // shows.
    scale_ = kPressScale;
    if (clicks) SFX::PlayRandomSoundEffect(SFX::SoundEffect::buttonClick);
}

void Button::onMouseUpAsButton() {
    // A copy, since the action may replace itself.
    if (const Action action = onClick) action();
}

// No elapsed time is used, so it moves while the game is paused. From rest under the pointer, the
// first frame adds 0.07 * 0.3 * 0.62, about 0.013.
void Button::update() {
    const Vec2 target = held_ ? kPressScale : hovered_ ? kHoverScale : Vec2{1, 1};
    scaleSpeed_ = (scaleSpeed_ + (target - scale_) * kStiffness) * kDamping;
    scale_ += scaleSpeed_;
    face().scaled(scale_.x, scale_.y);
}

Object& makeButton(Object& object, Vec2 size, Behaviour::Action onClick) {
    object.with<ClickArea>(size).attach<Button>().onClick = std::move(onClick);
    return object.add("face");
}

Object& addButton(Object& parent, std::string name, Vec3 position, const ButtonStyle& style,
                  Behaviour::Action onClick) {
    const Vec2 size{style.round ? style.size.y : style.size.x, style.size.y};
    Object& object = parent.add(std::move(name), Depth::raised(position));
    Object& face = makeButton(object, size, std::move(onClick));
    Object& plate = face.add("plate");
    if (style.round) {
        plate.scaled(size.y / kArtHeight).with<Sprite>();
    } else {
        // A low button is a scaled one, since the borders of the art would not fit.
        const float zoom = std::min(1.f, size.y / kArtHeight);
        // The sprite is made larger by as much as the scale shrinks it: 2 by 0.56 becomes 4 by
        // 1.12 at half scale.
        plate.scaled(zoom).with<Sprite>(Image(), size / zoom);
    }
    addSign(face, style, size);

    Button& button = object.get<Button>();
    // Must be set before `setColor`, whose `paint` chooses between round and wide art. That call
    // also gives the plate its first image and needs the sign in place to fade it.
    button.round_ = style.round;
    button.setColor(style.color);
    return object;
}

Object& addRoundButton(Object& parent, std::string name, Vec3 position, Image icon, ButtonColor color,
                       Behaviour::Action onClick) {
    // The default size is kept, so the disc is 1.12 across, and with no text the icon stands alone
    // in the middle.
    return addButton(parent, std::move(name), position, {.icon = std::move(icon), .color = color, .round = true},
                     std::move(onClick));
}

Object& addPauseButton(Object& parent, Vec3 position) {
    return addRoundButton(parent, "pause", position, "ui/pause", ButtonColor::blue).with<ClickToPause>();
}

Object& addMuteButton(Object& parent, Vec3 position) {
    return addRoundButton(parent, "mute", position, "ui/soundOn", ButtonColor::blue).with<MusicToggle>();
}

Object& addBackButton(Object& parent, Vec3 position, std::string sceneName, Transition::Type in, Transition::Type out) {
    return addRoundButton(parent, "back", position, "ui/back")
        .with<ClickToTransitionToScene>(std::move(sceneName), in, out);
}

}  // namespace mire
