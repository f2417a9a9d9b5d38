#include "look/designer/panel_control.h"

#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "look/designer/choosers.h"
#include "look/designer/text_input.h"
#include "shell/transition.h"
#include "shell/widgets/pop_up.h"
#include "text/translator.h"

namespace mire {

void DuckCreationPanelControl::Next() {
    if (!onLastPanel()) {
        ++currentPanel;
    } else if (nameInput->text.empty()) {
        panels.back()->findInChildren<RandomNameButton>()->Click();
    } else {
        finish();
    }
}

void DuckCreationPanelControl::finish() {
    using enum Transition::Type;
    PlayerInfo::name = nameInput->text;
    if (!OverworldGlobals::inSalon) {
        Transition::TransitionToScene(WIPE, WIPE, "Cutscene");
    } else if (Transition::TransitionToScene(WIPE, CIRCLE_ZOOM, "Overworld")) {
        // Not for a dropped request, or the next press would play the opening again.
        OverworldGlobals::inSalon = false;
    }
}

void DuckCreationPanelControl::update() {
    // Enter on the last panel does what its button does, as a player who has just typed a name would expect.
    const bool enter = Input::keyDown(Key::enter) || Input::keyDown(Key::keypadEnter);
    if (enter && onLastPanel() && !PopUp::anyOpen()) Next();
    backButton->setActive(currentPanel != 0);
    nextButtonText->setText(Translator::GetTranslation(onLastPanel() ? Word::done : Word::next));
    for (int panel = 0; panel < std::ssize(panels); ++panel) panels[panel]->setActive(panel == currentPanel);
}

}  // namespace mire
