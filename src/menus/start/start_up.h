#pragma once

#include "shell/scene_buttons.h"
#include "text/translator.h"

namespace mire {

class Sprite;

/// Resets the clock, takes the system's language, builds the item database and loads the progress. It must start before
/// `firstTransition`, which it sends to "LanguageSelect" if the game does not speak that language.
class StartCode : public Behaviour {
public:
    Ref<TransitionOnLoad> firstTransition;

    void start() override;
};

/// Leaves when the video on its object ends. If that has not begun within two seconds, a still image stands in for it.
class ChangeSceneAfterSplash : public Behaviour {
public:
    std::string level;
    Transition::Type transIn = Transition::Type::WIPE, transOut = Transition::Type::CIRCLE_ZOOM;
    Ref<Sprite> image;

    /// The video has been seen playing.
    bool ready = false;
    float lastResortTimer = 2;
    bool lastResortTimerEnabled = true;
    bool imageMode = false;
    /// Seconds for which the image has been up.
    float i = 0;
    bool done = false;

    void update() override;

private:
    void watchVideo();
    void showImage();
    void leave();
};

/// Chooses a language and wipes to the title screen. The scene must hold a duck, for the items' icons.
class ClickToSetLanguage : public Behaviour {
public:
    Translator::Language language;
    /// It is on offer, but cannot be had.
    bool notReadyYet = false;
    float targetScale = 1;

    explicit ClickToSetLanguage(Translator::Language choice) : language(choice) {}

    void onMouseEnter() override;
    void onMouseExit() override { targetScale = 1; }
    void onMouseDown() override;
    void update() override;
};

/// Points the `ClickToTransitionToScene` of its object at the overworld, or at the designer while there is no duck.
class CheckForProgess : public Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace mire
