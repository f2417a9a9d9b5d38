#pragma once

#include <string>

#include "engine/behaviour.h"
#include "shell/transition.h"

namespace mire {

/// Starts a covered change of scene when it is pressed, once in a visit.
///
///     button.with<ClickToTransitionToScene>("Overworld", Transition::Type::SHOP_ZOOM);
///     retry.attach<ClickToTransitionToScene>().restartScene = true;
class ClickToTransitionToScene : public Behaviour {
public:
    Transition::Type transitionTypeIn, transitionTypeOut;
    /// May be changed at any time before the press.
    std::string scene;
    /// Reloads the scene that it is in, without the loading label.
    bool restartScene = false;
    /// Its request has been taken.
    bool done = false;
    bool onSpacePressed = false;

    explicit ClickToTransitionToScene(std::string target = {}, Transition::Type in = Transition::Type::CIRCLE_ZOOM,
                                      Transition::Type out = Transition::Type::CIRCLE_ZOOM)
        : transitionTypeIn(in), transitionTypeOut(out), scene(std::move(target)) {}

    void start() override;
    /// The press; other behaviours may call it.
    void onMouseDown() override;
    void update() override;
};

/// Begins its scene with a transition away from it.
class TransitionOnLoad : public Behaviour {
public:
    Transition::Type transitionIn, transitionOut;
    std::string scene;

    explicit TransitionOnLoad(std::string target = {}, Transition::Type in = Transition::Type::CIRCLE_ZOOM,
                              Transition::Type out = Transition::Type::CIRCLE_ZOOM)
        : transitionIn(in), transitionOut(out), scene(std::move(target)) {}

    void start() override { Transition::TransitionToScene(transitionIn, transitionOut, scene); }
};

// The rest change the scene at once: with no cover, no save and no reset of the gravity.

class ClickToScene : public Behaviour {
public:
    std::string sceneName;

    explicit ClickToScene(std::string target = {}) : sceneName(std::move(target)) {}

    void onMouseDown() override;
};

class ClickToReturnToOverworld : public ClickToScene {
public:
    ClickToReturnToOverworld() : ClickToScene("Overworld") {}
};

/// Shows an object that makes its own exit, such as a `ShopTransition`.
class ClickToTransitionToOverworld : public Behaviour {
public:
    Ref<Object> transition;

    explicit ClickToTransitionToOverworld(Ref<Object> exit = {}) : transition(exit) {}

    void onMouseDown() override { transition->setActive(true); }
};

class ChangeSceneAfterDelay : public Behaviour {
public:
    std::string sceneName;
    /// Seconds of real time in all, and still to go.
    float delay, i = 0;

    explicit ChangeSceneAfterDelay(std::string target = {}, float seconds = 0)
        : sceneName(std::move(target)), delay(seconds) {}

    void start() override { i = delay; }
    void update() override;
};

/// Makes a timer reload the loaded scene instead of leaving it.
class ClickToChangeTransitionScene : public Behaviour {
public:
    Ref<ChangeSceneAfterDelay> transition;

    explicit ClickToChangeTransitionScene(Ref<ChangeSceneAfterDelay> timer = {}) : transition(timer) {}

    void onMouseDown() override;
};

}  // namespace mire
