#pragma once

#include "engine/draw/image.h"
#include "shell/transition.h"
#include "shell/widgets/caption.h"

namespace mire {

class Sprite;

enum class ButtonColor { yellow, green, red, blue, grey, white };

struct ButtonStyle {
    Caption text;
    /// Left of the text, or alone in the middle.
    Image icon;
    ButtonColor color = ButtonColor::yellow;
    Vec2 size{2.8f, 1.12f};
    /// A disc as wide as `size` is high.
    bool round = false;
};

/// The feel of a button: it grows under the pointer, and squashes and clicks when pressed, at any time scale. Only its
/// child "face" moves, so the object itself is free for tweens.
class Button : public Behaviour {
public:
    /// Called when a press is released over it.
    Action onClick;
    /// Clear it where another behaviour of the object has a sound of its own.
    bool clicks = true;

    /// What grows and squashes; add further art to it.
    Object& face() const { return object().child("face"); }
    /// These two throw if it was made without one.
    Label& label() const { return face().child("label").get<Label>(); }
    Sprite& icon() const;

    void setColor(ButtonColor color);
    /// While it is not, it is grey and takes no clicks, for any behaviour of its object.
    void setInteractable(bool interactable);
    bool interactable() const { return interactable_; }

    void onDisable() override;
    void onMouseEnter() override { hovered_ = true; }
    void onMouseExit() override { hovered_ = false; }
    void onMouseDown() override;
    void onMouseUpAsButton() override;
    void onMouseUp() override { held_ = false; }
    void update() override;

private:
    friend Object& addButton(Object&, std::string, Vec3, const ButtonStyle&, Action);

    void paint();

    ButtonColor color_ = ButtonColor::yellow;
    bool round_ = false, interactable_ = true, hovered_ = false, held_ = false;
    Vec2 scale_{1, 1}, scaleSpeed_;
};

/// Give it an action, or chain a behaviour on to it.
///
///     addButton(panel, "buy", {0, -1.5f}, {.text = Word::buy, .color = ButtonColor::green}, [shop] { shop->buy(); });
///     addButton(panel, "back", {-2, -1.5f}, {.text = Word::back}).with<ClickToTransitionToScene>("Overworld");
Object& addButton(Object& parent, std::string name, Vec3 position, const ButtonStyle& style,
                  Behaviour::Action onClick = {});
Object& addRoundButton(Object& parent, std::string name, Vec3 position, Image icon,
                       ButtonColor color = ButtonColor::yellow, Behaviour::Action onClick = {});
/// The width at which the text of a button of that height and icon fits on one line at full size.
float widthToFit(const ButtonStyle& style);
/// A button with no art but what is added to its `Button::face`, which this returns: a card, a swatch, a slot.
Object& makeButton(Object& object, Vec2 size, Behaviour::Action onClick = {});

/// The round buttons "pause", "mute" and "back". `kCornerInset` from both edges is their usual place.
inline constexpr float kCornerInset = 0.85f;
Object& addPauseButton(Object& parent, Vec3 position);
Object& addMuteButton(Object& parent, Vec3 position);
Object& addBackButton(Object& parent, Vec3 position, std::string sceneName,
                      Transition::Type in = Transition::Type::CIRCLE_ZOOM,
                      Transition::Type out = Transition::Type::CIRCLE_ZOOM);

}  // namespace mire
