/*
 * Builds the pop-up that asks for a rating and opens the store's page if the player agrees. show
 * is the guarded way in; forceShow skips its tests but also marks the prompt as shown, which
 * silences later calls of show.
 */
#include "battle/rewards/rating_prompt.h"

#include "engine/system/system.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire::RatingPrompt {

void show() {
    if (!shownThisRun && !System::setting(kStoreLinkSetting).empty()) forceShow();
}

void forceShow() {
    shownThisRun = true;
    const PanelStyle panel{
        .size = {8, 5.4f}, .title = Translator::GetTranslation("rateTitle"), .ribbon = Palette::kBlue};
    PopUp& prompt = addPopUp("rating prompt", {.panel = panel});
    prompt.disposable = true;
    Object& window = prompt.window();
    // The stars form an arc and pop in from left to right: the outer two sit 0.16 lower than the
    // middle one, and the delays run from 0.24 to 0.56.
    for (int star = -2; star <= 2; ++star) {
        addIcon(window, "star", {star * 1.1f, 1.3f - 0.04f * star * star}, "ui/star", 1)
            .object()
            .rotated(star * -6.f)
            .with<Animate>(Tween::popIn().after(0.4f + 0.08f * star));
    }
    addLabel(window, "message", {0, -0.1f}, Translator::GetTranslation("rateText"), bodyText({7, 1.4f}));
    addButton(window, "later", {-1.8f, -1.7f}, {.text = Translator::GetTranslation("rateLater"), .size = {3.2f, 1.12f}},
              prompt.closer());
    addButton(window, "rate", {1.8f, -1.7f},
              {.text = Translator::GetTranslation("rateNow"), .color = ButtonColor::green, .size = {3.2f, 1.12f}},
              [close = prompt.closer()] {
                  // forceShow can open the prompt without a link; the button then only closes it.
                  if (const std::string link = System::setting(kStoreLinkSetting); !link.empty()) System::openUrl(link);
                  close();
              });
    prompt.open();
}

}  // namespace mire::RatingPrompt
