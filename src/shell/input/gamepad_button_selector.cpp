/*
 * Drives a highlight over a list of clickable options. Each update first checks that the selector
 * may work at all, then lets the stick choose an option, then moves and sizes the highlight to fit
 * it, and last turns a push of button 0 into a click. The choice lives in currentSelection, which
 * the stick, GoToSelection and the reset in update all write.
 */
#include "shell/input/gamepad_button_selector.h"

#include "core/inventory.h"
#include "engine/draw/sprite.h"
#include "engine/physics/pointer.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"

namespace mire {
namespace {

constexpr float kPushThreshold = 0.5f;
/// Just short of a diagonal.
constexpr float kConeRadians = 0.75f;
constexpr float kGreatestDistance = 9999;

Vec2 centreOf(const GamepadButtonSelector::Selection& option) {
    return option.clickableObject->position().xy() + option.position;
}

}  // namespace

void GamepadButtonSelector::GoToSelection(int selectionId) {
    if (!GamepadDetector::gamepadMode) return;
    currentSelection = selectionId;
    show(true);
}

int GamepadButtonSelector::GetNearestSelectionInDirection(float direction) {
    int nearest = currentSelection, candidates = 0;
    // Also the limit of the search: an option this far away or farther is not chosen.
    float least = kGreatestDistance;
    for (int index = 0; index < std::ssize(selectionOptions); ++index) {
        const Selection& option = selectionOptions[index];
        // With no selection the index is -1, which matches no option, so all the active ones can
        // be chosen.
        if (index == currentSelection || !option.clickableObject || !option.clickableObject->activeInHierarchy())
            continue;
        const Vec2 way = centreOf(option) - object().position().xy();
        if (AngleDifference(std::atan2(way.y, way.x), direction) >= kConeRadians) continue;
        ++candidates;
        if (way.length() < least) {
            least = way.length();
            nearest = index;
        }
    }
    Log::info("{}", candidates);
    // Only the highlight changes here. Storing the result in currentSelection is left to the
    // caller.
    if (nearest != currentSelection) show(true);
    return nearest;
}

float GamepadButtonSelector::AngleDifference(float angle1, float angle2) {
    const float difference = std::abs(angle1 - angle2);
    // Takes the short way round the circle. Angles 3 and -3 differ by 6, but 6 - 2 pi is about
    // -0.28, so the result is 0.28. This holds for angles from -pi to pi, as atan2 gives them.
    return std::min(difference, std::abs(difference - 2 * kPi));
}

void GamepadButtonSelector::update() {
    if (!GamepadDetector::gamepadMode || Inventory::isShowing != inventory) {
        // Dropping the selection means that the highlight stays hidden on return until the stick
        // or GoToSelection picks an option.
        currentSelection = -1;
        show(false);
        return;
    }
    if (moveable) followStick();
    // GoToSelection stores its id unchecked and -1 stands for none, so the range is tested here,
    // after the stick has had its say.
    if (currentSelection < 0 || currentSelection >= std::ssize(selectionOptions)) return;

    const Selection option = selectionOptions[currentSelection];
    if (!option.clickableObject) return;
    SetPos(object(), centreOf(option));
    object().get<Sprite>().size = option.size;
    if (GamepadDetector::ButtonPushed(0)) {
        show(false);
        simulateClick(*option.clickableObject);
    }
}

void GamepadButtonSelector::followStick() {
    const Vec2 stick{GamepadControl::Horizontal(), GamepadControl::Vertical()};
    const bool pushed = stick.length() > kPushThreshold;
    // One push makes one step. Lengths of 0.3, 0.6, 0.9 and 0.4 in successive frames move the
    // highlight once, at 0.6, and the 0.4 readies it for the next push.
    if (pushed && !tilted_) currentSelection = GetNearestSelectionInDirection(std::atan2(stick.y, stick.x));
    tilted_ = pushed;
}

void GamepadButtonSelector::show(bool shown) { object().get<Sprite>().setEnabled(shown); }

}  // namespace mire
