#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Highlighter;
class Sprite;
class TextInput;

/// A panel's last row, which holds the slider or the "no hair" button, lies below this world y.
inline constexpr float kLastRowTop = -3;

/// One choice of the designer. Each writes straight into the player's record.
class Selection2 : public Behaviour {
public:
    /// Follows the mouse to this chooser, so that it always marks the latest choice.
    Ref<Highlighter> highlighter;

    virtual void Click() {}
    /// Whether the player's duck has this look now.
    virtual bool isChosen() const { return false; }

    void onMouseDown() final;
};

/// Tints the first sprite on or below its object.
class ColourSelection : public Selection2 {
public:
    int colourID;

    explicit ColourSelection(int id) : colourID(id) {}

    void Click() override;
    bool isChosen() const override;
    void start() override;
};

/// An `ItemSlot` whose picture is at half strength unless it is the chosen one.
class PictureSelection : public Selection2 {
public:
    /// In the slot's colour, over the picture. To fade the parts one by one would show them through each other.
    Ref<Sprite> veil;

    float opacity() const { return isChosen() ? 1 : 0.5f; }
    void update() override;
};

class EyeSelect : public PictureSelection {
public:
    int eyeID;

    explicit EyeSelect(int id) : eyeID(id) {}

    void Click() override;
    bool isChosen() const override;
};

class HairSelect : public PictureSelection {
public:
    int hairID;

    explicit HairSelect(int id) : hairID(id) {}

    void Click() override;
    bool isChosen() const override;
    void update() override;
};

class NoHairButton : public Selection2 {
public:
    void Click() override;
    bool isChosen() const override;
};

class RandomNameButton : public Selection2 {
public:
    Ref<TextInput> nameInput;
    std::vector<std::string> names;

    void Click() override;
};

/// On the knob of the eye colour's slider, whose sprite it tints.
class EyeColourSlider : public Selection2 {
public:
    /// The world x of the two ends.
    float leftPosition = 0, rightPosition = 1;
    /// The gamepad's marker; the stick moves the knob while that is on the last row.
    Ref<Object> selector;
    bool dragging = false;

    bool MouseIsOverBar() const;

    void start() override;
    void update() override;
};

/// The marker that a push of the stick moves to the next chooser that way, which it clicks.
class Highlighter : public Behaviour {
public:
    std::vector<Ref<Selection2>> options2;
    /// The stick has been back to its centre since the last jump.
    bool ready = false;
    /// It is seen on the last row only.
    bool hair = false;
    Ref<Sprite> ownSprite;

    void add(Selection2& option);
    void moveOnto(const Selection2& option);

    /// It begins on the chosen option.
    void start() override;
    void update() override;

private:
    void jump(Vec2 direction);
};

}  // namespace mire
