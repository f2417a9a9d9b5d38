/*
 * Adds twinkling sparkles to an object. `GlimmerFX` creates them as children and passes on its
 * settings once; each `Glimmer` then runs its own cycle, growing, shrinking and moving while
 * unseen.
 */
#include "shell/effects/glimmer.h"

#include "engine/random.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

// Points of the cycle
constexpr float kAppears = 15, kPeaks = 20, kEnds = 30;
// At speed 40, a restart at -10 rests 25 units or 0.625 s, and one at 9 rests 6 units or 0.15 s.
constexpr int kEarliestRestart = -10, kLatestRestart = 9;

constexpr Vec3 kInFront{0, 0, -0.1f};
constexpr float kGreatestTurnDegrees = 90;

}  // namespace

void GlimmerFX::start() {
    for (int n = 0; n < numberOfGlimmers; ++n) {
        Glimmer& sparkle = instantiate(Effects::glimmer(), object(), kInFront).get<Glimmer>();
        sparkle.Init(glimmerRadius, glimmerSpeed, glimmerSize, glimmerCentreOffset);
    }
}

void Glimmer::Init(float rad, float spe, float siz, Vec2 cen) {
    radius = rad;
    speed = spe;
    size = siz;
    centreOffset = cen;
    moveOn();
}

void Glimmer::update() {
    i += Time::deltaTime() * speed;
    if (i >= kEnds) {
        i = Random::integer(kEarliestRestart, kLatestRestart);
        moveOn();
    } else if (i >= kAppears) {
        // Both 17.5 and 25 give half size: the swapped ends make the second ramp fall.
        SetScaleXY(object(), size * (i < kPeaks ? inverseLerp(kAppears, kPeaks, i) : inverseLerp(kEnds, kPeaks, i)));
    }
}

void Glimmer::moveOn() {
    SetLocalPos(object(), Random::insideUnitCircle() * radius + centreOffset);
    // The scale stays 0 until the cycle reaches `kAppears`, which hides the move.
    SetScaleXY(object(), 0);
    SetLocalRotation(object(), object().localAngles().z + Random::range(0, kGreatestTurnDegrees));
}

}  // namespace mire
