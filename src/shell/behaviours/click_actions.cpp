/*
 * Answers presses by showing and hiding objects, restarting time, playing tweens or opening a
 * link.
 */
#include "shell/behaviours/click_actions.h"

#include "engine/draw/label.h"
#include "engine/system/system.h"
#include "shell/tween/animate.h"

namespace mire {

void ClickToShowAndHide::onMouseDown() {
    objectToHide->setActive(false);
    objectToShow->setActive(true);
}

void ClickToCloseMenu::onMouseDown() {
    Time::timeScale = 1;
    menu->setActive(false);
    blur->setActive(false);
}

void ClickToSettings::onMouseDown() {
    // `open` changes after the loop, so both tweens go the same way: the first press replays both
    // and the second rewinds both.
    for (Animate* tween : {&object().get<Animate>(), &*buttons}) {
        if (open) {
            tween->Rewind();
        } else {
            tween->Replay();
        }
    }
    open = !open;
}

void ClickToAppStore::start() {
    if (changeButtonText) object().findInChildren<Label>()->setText("Open Play Store");
}

void ClickToAppStore::onMouseDown() { System::openUrl(playStoreURL); }

}  // namespace mire
