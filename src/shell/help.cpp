/*
 * Builds a disposable message pop-up as a template and instantiates it under the main camera's
 * object. Advice and the pause window share this path and are told apart by title alone.
 */
#include "shell/help.h"

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "shell/widgets/pop_up.h"

namespace mire {
namespace {

constexpr const char* kPauseTitle = "Paused";

Template helpTemplate(const std::string& title, const std::string& message) {
    // Captures copies, since the caller's strings may be gone when the template is built.
    return {"HelpMessageDialogue", [=](Object& root) {
                PopUp& popUp = makeMessagePopUp(root, title, message, Palette::kBlue);
                popUp.disposable = true;
                auto& dialogue = root.attach<HelpMessageDialogue>();
                dialogue.titleText = popUp.title();
                dialogue.helpText = popUp.window().child("message").get<Label>();
            }};
}

}  // namespace

void Help::ShowMessage(const std::string& title, const std::string& message) {
    if (title != kPauseTitle) {
        if (sceneNameWhereMessageWasLastShown == scene().name()) return;
        // Only the latest scene is kept: advice in scene A, then B, then A again is shown three
        // times.
        sceneNameWhereMessageWasLastShown = scene().name();
    }
    instantiate(helpTemplate(title, message), Camera::main().object());
}

void Help::showPauseWindow() { ShowMessage(kPauseTitle, "Close this window to unpause"); }

}  // namespace mire
