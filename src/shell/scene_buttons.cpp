/*
 * Buttons and a timer that change scene either through a covered `Transition`, which can refuse a
 * request, or at once with `Scenes::load`.
 */
#include "shell/scene_buttons.h"

#include "engine/input/input.h"
#include "engine/scene.h"

namespace mire {

void ClickToTransitionToScene::start() {
    if (restartScene) scene = mire::scene().name();
}

void ClickToTransitionToScene::onMouseDown() {
    // A refused request leaves `done` false, so a later press tries again.
    if (!done) done = Transition::TransitionToScene(transitionTypeIn, transitionTypeOut, scene, !restartScene);
}

void ClickToTransitionToScene::update() {
    if (onSpacePressed && Input::keyDown(Key::space)) onMouseDown();
}

void ClickToScene::onMouseDown() { Scenes::load(sceneName); }

void ChangeSceneAfterDelay::update() {
    i -= Time::unscaledDeltaTime();
    if (i <= 0) Scenes::load(sceneName);
}

void ClickToChangeTransitionScene::onMouseDown() { transition->sceneName = scene().name(); }

}  // namespace mire
