#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"

namespace mire {

class Scene;
struct BackdropPlan;

/// The scenery of a side-on scene, as described by `assets/backdrops/<name>.toml` (see docs/backdrops.md).
///
/// It fills the main camera's view wherever that goes and however it zooms. It lies at z = 50 and beyond, but for the
/// layers that its file puts in the foreground. Moving its object moves the whole landscape.
class Backdrop : public Behaviour {
public:
    /// Where ducks stand in a `<world>/stage` backdrop.
    static constexpr float kGroundY = -2.5f;

    /// Throws if the file is missing or wrong.
    explicit Backdrop(const std::string& name);

    /// How far the view has travelled without the camera moving: a rising x slides the scenery to the left.
    Vec2 scroll;
    /// Added to `scroll` each second of game time.
    Vec2 scrollSpeed;

    void awake() override;
    void update() override;

private:
    std::shared_ptr<const BackdropPlan> plan_;
};

/// Adds the backdrop of that name, such as "farm/stage".
Backdrop& addBackdrop(Scene& scene, const std::string& name);

}  // namespace mire
