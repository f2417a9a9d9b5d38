#pragma once

#include <string>

#include "engine/behaviour.h"

namespace mire {

class Label;

/// The pop-up for advice and for pausing. It stops the game until it is closed.
namespace Help {

inline std::string sceneNameWhereMessageWasLastShown;

/// Takes translated texts. Advice is dropped if the last advice was given in this scene; the pause window never is.
void ShowMessage(const std::string& title, const std::string& message);
void showPauseWindow();

}  // namespace Help

/// The labels of the template "HelpMessageDialogue".
class HelpMessageDialogue : public Component {
public:
    Ref<Label> titleText, helpText;
};

class ClickToPause : public Behaviour {
public:
    void onMouseUpAsButton() override { Help::showPauseWindow(); }
};

}  // namespace mire
