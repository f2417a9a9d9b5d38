#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

struct SceneLoad;

/// A wipe that is an object of its scene and runs when that is shown. Unlike a `Transition` it neither saves nor resets
/// the gravity. An intro uncovers the scene and removes itself; an exit covers it and loads `targetScene`.
class ShopTransition : public Behaviour {
public:
    bool intro = false;
    /// Spinning shutters instead of a circle.
    bool shutters = false;
    /// The shutter exit loads in the background, behind a label.
    bool showLoadingText = false;
    std::string targetScene;
    /// The feet of the duck that the circle closes on. An intro takes the saved position.
    Vec2 targetPosition;

    Ref<Object> circle, loadingText;
    std::vector<Ref<Object>> shutterObjects;
    /// From 0 to 1.
    float i = 0;
    /// False while the background load runs.
    bool go = true;

    void start() override;
    void update() override;

private:
    void arrive();
    void draw();
    void showProgress();

    std::shared_ptr<SceneLoad> async_;
};

/// One with its art, on the camera. Set its fields, and hide the object of an exit.
ShopTransition& addShopTransition(std::string name);

}  // namespace mire
