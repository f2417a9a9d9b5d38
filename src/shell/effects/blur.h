#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

struct BlurOptions {
    /// The radius to reach (see `Material`).
    int size = 3;
    bool ignoreTimeScale = false;
    /// Ramps down to nothing instead, in game time, and then deactivates the object.
    bool sharpen = false;
};

/// Ramps up the blur of its object's renderer whenever it is enabled.
///
///     backdrop.with<ViewBlur>().with<Blur>(Blur::Options{.ignoreTimeScale = true});
class Blur : public Behaviour, public BlurOptions {
public:
    using Options = BlurOptions;

    explicit Blur(const Options& options = {}) : Options(options) {}

    void onEnable() override;
    void update() override;
};

/// Trails faint copies of the first sprite below it along the way that it just came. The copies are objects of the
/// scene: they keep their first picture, and stay where they are while this object is inactive or gone.
class FakeMotionBlur : public Behaviour {
public:
    int iterations;
    /// How many frames' travel the copies are spread over.
    float distance;
    /// The opacity from which the copies fall off.
    float alpha;
    /// Places them at each physics step instead of in each frame.
    bool everyPhysicsStep = false;
    std::vector<Ref<Object>> objects;

    explicit FakeMotionBlur(int copies, float spread = 1, float opacity = 0.5f)
        : iterations(copies), distance(spread), alpha(opacity) {}

    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void placeCopies();

    Vec2 oldPosition_;
};

}  // namespace mire
