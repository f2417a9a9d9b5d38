#pragma once

#include "engine/behaviour.h"

namespace mire {

class PopUp;

/// Saves on every press, wherever it lands.
class ClickToSave : public Behaviour {
public:
    void update() override;
};

/// Puts the transfer code on the clipboard, and replays the `Animate` on or below its object to say so.
class ClickToCopySaveTransferData : public Behaviour {
public:
    void onMouseDown() override;
};

/// Imports the transfer code on the clipboard and enters the overworld with it.
class ClickToLoadSaveData : public Behaviour {
public:
    /// Shown for a code that cannot be used.
    Ref<Object> invalidDialogue;

    explicit ClickToLoadSaveData(Ref<Object> invalid = {}) : invalidDialogue(invalid) {}

    void onMouseDown() override;
};

/// Shows the confirmation, or the news that there is nothing to clear.
class ClearSaveButton : public Behaviour {
public:
    Ref<Object> clear, emptyClear;

    ClearSaveButton(Ref<Object> confirmation, Ref<Object> nothingToClear)
        : clear(confirmation), emptyClear(nothingToClear) {}

    void onMouseDown() override;
};

/// Clears the progress and hides the confirmation: the pop-up that it is in, or else its parent.
class ClickToClearSaveData : public Behaviour {
public:
    void onMouseDown() override;
};

/// The button "clearSave", with its two pop-ups. It is as wide as its label on one line needs, and its left end is at
/// `leftEnd`.
Object& addClearSaveButton(Object& parent, Vec3 leftEnd);

/// The buttons "copyCode" and "pasteCode", complete with their feedback, for a dialog of one's own.
Object& addCopyCodeButton(Object& parent, Vec3 position, Vec2 size);
Object& addPasteCodeButton(Object& parent, Vec3 position, Vec2 size);

}  // namespace mire
