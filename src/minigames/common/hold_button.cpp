/*
 * Adds a button that reacts to the mouse going down and coming up.
 */
#include "minigames/common/hold_button.h"

namespace mire {
namespace {

class HoldButton : public Behaviour {
public:
    HoldButton(Action onPress, Action onRelease) : onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {}

    // Called unchecked, so a press action is required, while the release action may be empty.
    void onMouseDown() override { onPress_(); }
    void onMouseUp() override {
        if (onRelease_) onRelease_();
    }

private:
    Action onPress_, onRelease_;
};

}  // namespace

Object& addHoldButton(Object& parent, std::string name, Vec3 position, const ButtonStyle& style,
                      Behaviour::Action onPress, Behaviour::Action onRelease) {
    Object& button = addButton(parent, std::move(name), position, style);
    // Turns off the button's own click, so that one press does not act twice.
    button.get<Button>().clicks = false;
    return button.with<HoldButton>(std::move(onPress), std::move(onRelease));
}

}  // namespace mire
