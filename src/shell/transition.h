#pragma once

#include <string>

/// Covered changes of scene. The progress is saved and the gravity reset the moment the view is covered.
namespace mire::Transition {

/// The look of the cover or of the uncover.
enum class Type { CIRCLE_ZOOM, WIPE, SHOP_ZOOM, TRAINING_ZOOM, FLY_ZOOM, SALON_ZOOM, BATTLE_ZOOM, WONDER_ZOOM };

/// From the moment a request is taken until the new scene is uncovered.
inline bool currentlyTransitioning = false;

/// Runs in real time, so also while the game is paused. False if the request was dropped because a transition is
/// running. `showLoading` shows the loading label and, for some scenes, a tip.
bool TransitionToScene(Type transitionTypeIn, Type transitionTypeOut, const std::string& scene,
                       bool showLoading = true);

/// Drops the running transition, if any, for a tool that is about to load a scene itself.
void cancel();

}  // namespace mire::Transition
