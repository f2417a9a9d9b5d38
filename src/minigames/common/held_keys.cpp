/*
 * Brings the held set up to date with the keyboard's presses and releases.
 */
#include "minigames/common/held_keys.h"

namespace mire {

void HeldKeys::readKeyboard() {
    for (const Key which : keycanuse) {
        if (Input::keyDown(which)) key.insert(which);
        if (Input::keyUp(which)) key.erase(which);
    }
}

}  // namespace mire
