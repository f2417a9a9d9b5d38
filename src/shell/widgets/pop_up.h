#pragma once

#include "shell/widgets/panel.h"

namespace mire {

struct PopUpStyle {
    /// With a size of 0 the window is bare, for the caller to fill.
    PanelStyle panel;
    /// Holds the time scale at 0 while it is open, and gives it back if it found the game running.
    bool pauses = true;
    /// A round "close" on the panel's corner.
    bool closeButton = false;
    bool dims = true;
};

/// A modal window on the camera, 10 units to the view's height. It is open while its object is active: it then lies in
/// front of the HUD and of the pop-ups opened before it, dims and shields all behind it, and bounces in.
class PopUp : public Behaviour {
public:
    bool pauses = true;
    /// Closing destroys it instead of hiding it.
    bool disposable = false;
    /// Called by `close`.
    Action onClose;
    /// Escape closes it, and so does Enter where that is all that its one button would do. Only the frontmost answers.
    bool escapeCloses = false, enterCloses = false;

    /// What bounces in: add the contents to it, about its centre.
    Object& window() const { return object().child("layer/window"); }
    /// Throws if it was made without a title.
    Label& title() const { return window().child("panel/ribbon/title").get<Label>(); }

    void open() { object().setActive(true); }
    void close();
    bool isOpen() const { return object().activeInHierarchy(); }
    /// Whether any is, for input that does not go through colliders.
    static bool anyOpen();
    /// An action for a button, which closes it.
    Action closer();

    void onEnable() override;
    void onDisable() override;
    void update() override { holdTime(); }
    void lateUpdate() override;

private:
    void holdTime();
    void show();
    void takeClosingKey();
    bool isFrontmost() const;

    float age_ = 0;
    bool stoppedTime_ = false;
};

/// A closed pop-up in the loaded scene.
///
///     PopUp& quit = addPopUp("quit", {.panel = {.size = {7, 4}, .title = Word::quitBattle}, .closeButton = true});
///     addButton(quit.window(), "okay", {0, -1}, {.text = Word::okay}, quit.closer());
PopUp& addPopUp(std::string name, const PopUpStyle& style);
/// The same with a text (the label of "message") and a button, "okay", that closes it.
PopUp& addMessagePopUp(std::string name, const Caption& title, const Caption& message, Color ribbon = Palette::kRed);
/// Makes `root`, a child of the camera, an open pop-up: for templates.
PopUp& makePopUp(Object& root, const PopUpStyle& style);
PopUp& makeMessagePopUp(Object& root, const Caption& title, const Caption& message, Color ribbon = Palette::kRed);

}  // namespace mire
