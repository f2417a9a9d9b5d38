/*
 * Starts a covered scene change by handing the request to a fresh `TransitionObject`, with one
 * shared flag to keep a second from starting.
 */
#include "shell/transition.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/cover/cover_art.h"
#include "shell/cover/transition_object.h"

namespace mire::Transition {

bool TransitionToScene(Type transitionTypeIn, Type transitionTypeOut, const std::string& scene, bool showLoading) {
    if (currentlyTransitioning) return false;
    if (!Scenes::exists(scene)) {
        Log::error("There is no scene \"{}\"", scene);
        return false;
    }
    // Set after both checks, since a refused request must not block the next one.
    currentlyTransitioning = true;
    instantiate(transitionTemplate())
        .get<TransitionObject>()
        .Init(scene, transitionTypeIn, transitionTypeOut, showLoading);
    return true;
}

void cancel() {
    if (const auto running = scene().find<TransitionObject>()) running->finish();
    // Cleared even if no object was found, so that new requests are accepted again.
    currentlyTransitioning = false;
}

}  // namespace mire::Transition
