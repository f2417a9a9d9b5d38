#include "look/designer/panel_control.h"

#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/label.h"
#include "look/designer/choosers.h"
#include "look/designer/text_input.h"
#include "shell/transition.h"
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
    backButton->setActive(currentPanel != 0);
    nextButtonText->setText(Translator::GetTranslation(onLastPanel() ? Word::done : Word::next));
    for (int panel = 0; panel < std::ssize(panels); ++panel) panels[panel]->setActive(panel == currentPanel);
}

}  // namespace mire
