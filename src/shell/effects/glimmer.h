#pragma once

#include "engine/behaviour.h"

namespace mire {

struct GlimmerOptions {
    int numberOfGlimmers = 2;
    /// Of the disc in which they appear, in local units.
    float glimmerRadius = 1;
    /// A sparkle shows for 15 of these units, and rests for 6 to 25.
    float glimmerSpeed = 40;
    float glimmerSize = 1;
    Vec2 glimmerCentreOffset;
};

/// Makes its object twinkle.
///
///     coin.with<GlimmerFX>(GlimmerFX::Options{.glimmerRadius = 0.35f, .glimmerSize = 0.5f});
class GlimmerFX : public Behaviour, public GlimmerOptions {
public:
    using Options = GlimmerOptions;

    explicit GlimmerFX(const Options& options = {}) : Options(options) {}

    void start() override;
};

/// One sparkle: it grows, shrinks away, and after a pause does so somewhere else.
class Glimmer : public Behaviour {
public:
    /// Where it is in its cycle.
    float i = 0;
    float radius = 0, speed = 0, size = 0;
    Vec2 centreOffset;

    void Init(float rad, float spe, float siz, Vec2 cen);

    void update() override;

private:
    void moveOn();
};

}  // namespace mire
