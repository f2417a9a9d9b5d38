/*
 * Hides and shows elements by the state of the game. Checks made in start decide once, while those
 * made in update can be reversed as long as their own object stays active. HideIfMenuShowing
 * slides its object and HideIfGamepad makes it transparent, so neither stops its own updates.
 */
#include "shell/behaviours/visibility.h"

#include "core/inventory.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/tween/opacity.h"

namespace mire {
namespace {

/// The pause of a scene's opening card hides nothing.
constexpr float kGraceSeconds = 1;

bool duckIsIn(const std::vector<Worlds>& worlds) {
    return std::ranges::find(worlds, OverworldGlobals::currentWorld) != worlds.end();
}

}  // namespace

void HideIfMenuShowing::start() {
    starty_ = object().localPosition().y;
    if (hideIfUnderground) overworld_ = OverworldLink::find();
}

void HideIfMenuShowing::update() {
    // At a speed of 2 the slide takes half a second, and a change midway turns it back from where
    // it stands.
    progress_ = moveTowards(progress_, shouldHide() ? 1 : 0, Time::unscaledDeltaTime() * speed);
    SetLocalPosY(object(), std::lerp(starty_, targety, anim.evaluate(progress_)));
}

bool HideIfMenuShowing::shouldHide() const {
    // The link is looked up only for hideIfUnderground; without one, nothing counts as
    // underground.
    const bool underground = overworld_ && overworld_->currentArea() != Locations::MAIN_WORLD;
    return Time::paused() || (hideIfCantFly && !OverworldGlobals::canFly) || (hideIfUnderground && underground);
}

void HideForWorlds::start() {
    if (duckIsIn(worldsToHideFor)) object().setActive(false);
}

void HideIfOutOfWorld::update() { inside->setActive(duckIsIn(inWorlds)); }

void HideIfInventoryIsNotEmpty::start() {
    if (!Inventory::inventory.empty()) object().setActive(false);
}

void HideIfTrained::start() {
    if (Levels::DuckHasTrainedSomething()) object().setActive(false);
}

void HideIfTimeStopped::update() {
    ready_ += Time::deltaTime();
    Object& target = hideOther ? *objectToHide : object();
    // A pause with ready_ at 0.5 hides nothing, but at 1.5 it does. If the target is this object,
    // no later update can show it again.
    target.setActive(!Time::paused() || ready_ <= kGraceSeconds);
}

void HideIfGamepad::update() {
    const bool visible = GamepadDetector::gamepadMode == showIfGamepad;
    setSpriteOpacity(object(), visible ? 1 : 0);
    for (const Ref<Label>& label : object().findAllInChildren<Label>()) {
        label->color = visible ? Color{} : Color{0, 0, 0, 0};
    }
}

void ShowAndHideAfterDelay::update() {
    delay -= unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a delay of 0.05 and frames of 0.02 it acts in the third frame, at -0.01. A delay of
    // exactly 0 still waits.
    if (delay >= 0 || done) return;
    done = true;
    for (const Ref<Object>& shown : objectsToShow) shown->setActive(true);
    for (const Ref<Object>& hidden : objectsToHide) hidden->setActive(false);
}

}  // namespace mire
