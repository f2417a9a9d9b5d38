#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

/// In gamepad mode, the stick moves a highlight from button to button and A clicks the one that it is on. Otherwise
/// it is hidden. It goes on the highlight, a sliced sprite.
///
///     auto& selector = scene.add("highlight").with<Sprite>("ui/highlight", Vec2{1,
///     1}).attach<GamepadButtonSelector>(); selector.addOption(buyButton, {3, 1.3f});
class GamepadButtonSelector : public Behaviour {
public:
    struct Selection {
        /// From the object to the highlight's centre.
        Vec2 position;
        Vec2 size;
        Ref<Object> clickableObject;
    };

    std::vector<Selection> selectionOptions;
    /// -1 is none.
    int currentSelection = -1;
    /// It works only while the inventory screen shows; any other selector only while that does not.
    bool inventory;
    bool moveable = true;

    explicit GamepadButtonSelector(bool forInventory = false) : inventory(forInventory) {}

    void addOption(Object& button, Vec2 size, Vec2 offset = {}) { selectionOptions.push_back({offset, size, button}); }

    /// Does nothing outside gamepad mode.
    void GoToSelection(int selectionId);
    /// The nearest active option that lies about that way (radians) from the highlight, which it then shows; else the
    /// current one.
    int GetNearestSelectionInDirection(float direction);
    /// 0 to pi.
    static float AngleDifference(float angle1, float angle2);

    void start() override { show(false); }
    void update() override;

private:
    void followStick();
    void show(bool shown);

    /// The stick has yet to come back from its last push.
    bool tilted_ = false;
};

}  // namespace mire
