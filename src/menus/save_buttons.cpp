/*
 * Holds the buttons that save, copy, import and clear the progress, with the pop-ups that answer
 * them. The `add...` functions build a button and its feedback together and hand the behaviour the
 * objects that it will show. On a press the behaviour calls `DataManagement` and then activates a
 * pop-up, replays a note or starts a transition, depending on the outcome.
 */
#include "menus/save_buttons.h"

#include "core/data_management.h"
#include "engine/input/input.h"
#include "engine/system/system.h"
#include "shell/overworld_link.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

std::string word(std::string_view name) { return Translator::GetTranslation(name); }

PopUp& addClearConfirmation() {
    constexpr Vec2 kButtonSize{3.3f, 1.12f};
    PopUp& popUp = addPopUp("clearConfirmation", {.panel = {{8.4f, 4.8f}, Word::clearDataConfirmTitle}});
    Object& window = popUp.window();
    addIcon(window, "warning", {-3, 0.5f}, "ui/warning", 1.4f);
    addLabel(window, "message", {0.8f, 0.5f}, Word::clearDataConfirmText, bodyText({5.7f, 2.2f}, TextSize::kButton));
    // Cancelling only closes the pop-up; the data is touched by the other button alone.
    addButton(window, "cancel", {-1.85f, -1.45f}, {.text = Word::back, .size = kButtonSize}, popUp.closer());
    addButton(window, "confirmClear", {1.85f, -1.45f},
              {.text = Word::clearDataConfirmButton, .color = ButtonColor::red, .size = kButtonSize})
        .with<ClickToClearSaveData>();
    return popUp;
}

}  // namespace

void ClickToSave::update() {
    // Asks the input directly instead of using `onMouseDown`, which is why the press need not hit
    // this object.
    if (Input::mouseDown()) DataManagement::Save();
}

void ClickToCopySaveTransferData::onMouseDown() {
    System::setClipboard(DataManagement::GetSaveDataString());
    // The result is used unchecked, so a button with this behaviour needs an `Animate` on or below
    // it. `addCopyCodeButton` provides one in its note.
    object().findInChildren<Animate>()->Replay();
}

// During a transition the overworld could not be entered anew, and the running one would save over what was imported.
// So would the map that the button is on, which goes on under the cover until the save at full cover.
void ClickToLoadSaveData::onMouseDown() {
    if (Transition::currentlyTransitioning) return;
    // The import comes first and the transition only after a success, so a bad code leaves the
    // player where they are, with the pop-up.
    if (DataManagement::LoadDataFromString(System::clipboard()) == DataManagement::kSuccess) {
        // An overworld that is already loaded has to be told that its progress was replaced; from
        // a scene without one there is nothing to tell.
        if (const Ref<OverworldLink> overworld = OverworldLink::find()) overworld->progressReplaced();
        Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::CIRCLE_ZOOM, "Overworld");
    } else {
        invalidDialogue->setActive(true);
    }
}

// The choice is made at each press, so after a clearing the same button can give the other answer.
void ClearSaveButton::onMouseDown() { (DataManagement::saveExists() ? clear : emptyClear)->setActive(true); }

void ClickToClearSaveData::onMouseDown() {
    DataManagement::Clear();
    const Ref<PopUp> popUp = object().findInParents<PopUp>();
    (popUp ? popUp->object() : *object().parent()).setActive(false);
    // The time scale is set to 1 whatever it was before, so the game runs once the confirmation is
    // gone.
    Time::timeScale = 1;
}

Object& addClearSaveButton(Object& parent, Vec3 leftEnd) {
    ButtonStyle style{
        .text = Word::clearAllSaveData, .icon = "ui/bin", .color = ButtonColor::white, .size = {0, 0.95f}};
    // The width is measured from the text, icon and height set above, then written back. The
    // button is placed by its middle, hence the half width below: 4 wide with its left end at -3,
    // it goes to -1.
    style.size.x = widthToFit(style);
    PopUp& nothingToClear =
        addMessagePopUp("nothingToClear", Word::noSaveDataTitle, Word::noSaveDataText, Palette::kBlue);
    return addButton(parent, "clearSave", leftEnd + Vec3{style.size.x / 2, 0}, style)
        .with<ClearSaveButton>(addClearConfirmation().object(), nothingToClear.object());
}

Object& addCopyCodeButton(Object& parent, Vec3 position, Vec2 size) {
    const ButtonStyle style{.text = word("copyCode"), .icon = "ui/copy", .color = ButtonColor::green, .size = size};
    Object& button = addButton(parent, "copyCode", position, style).with<ClickToCopySaveTransferData>();

    // Above the button, since the paste button lies below it, and a little to the left, clear of a panel's corner.
    constexpr Vec2 kNoteSize{2.6f, 0.96f};
    constexpr float kNoteShift = 0.3f;
    // The offset follows the button's height. At a height of 1 the note's middle is at 1.12 and
    // its lower edge at 0.64, which is 0.14 above the button.
    Object& note = button.add("copied", {-kNoteShift, size.y / 2 + 0.62f, -1}).with<Sprite>("ui/bubble", kNoteSize);
    // The shift is taken back here, so the tail points at the middle of the button.
    note.add("tail", {kNoteShift, -kNoteSize.y / 2}).with<Sprite>("ui/bubbleTail");
    addLabel(note, "text", {}, word("codeCopied"), {.color = Palette::kGood, .box = {2.2f, 0.7f}});
    // Times are shares of the 1.6 seconds: the note overshoots to 1.1 at about 0.13 s, settles at
    // 1 by 0.22 s, stays until 1.44 s and shrinks away.
    const Curve popAndGo{{0, 0}, {0.08f, 1.1f}, {0.14f, 1}, {0.9f, 1}, {1, 0}};
    // No event starts the tween, which leaves it to `Replay` on a press. Real time lets it play
    // while the game is paused.
    note.with<Animate>(Tween::once(1.6f).scaleFrom(0, popAndGo).inRealTime().on(Tween::Events::none));
    return button;
}

Object& addPasteCodeButton(Object& parent, Vec3 position, Vec2 size) {
    PopUp& invalid = addMessagePopUp("invalidCode", Word::couldNotLoadData, Word::loadingProblem);
    return addButton(parent, "pasteCode", position, {.text = word("pasteCode"), .icon = "ui/paste", .size = size})
        .with<ClickToLoadSaveData>(invalid.object());
}

}  // namespace mire
