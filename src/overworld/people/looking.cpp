/*
 * Tilts a head towards a started point of interest: `angleToNearest` picks the target afresh and
 * `lateUpdate` eases towards it.
 */
#include "overworld/people/looking.h"

#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kTurnPerFrame = 0.25f;

}  // namespace

void PointOfInterest::onDestroy() { std::erase(points, Ref<Object>(object())); }

float LookAtPointsOfInterest::angleToNearest(bool facingRight) const {
    float best = eyesightDistance, angle = 0;
    for (const Ref<Object>& point : PointOfInterest::points) {
        if (!point || !point->activeInHierarchy()) continue;
        const Vec2 way = point->position().xy() - object().position().xy();
        const bool ahead = facingRight ? way.x > minDistance : way.x < 0;
        if (!ahead || way.length() >= best) continue;
        best = way.length();
        // Taking |x| mirrors what lies to the left, so (-3, 3) counts as 45 degrees just like (3,
        // 3), before the limits apply.
        angle = clamp(Vec2{std::abs(way.x), way.y}.angle(), lowerLimit, upperLimit);
    }
    return angle;
}

void LookAtPointsOfInterest::lateUpdate() {
    if (Time::paused()) return;
    const bool facingRight = duck->localScale().x > 0;
    // A quarter of the gap closes per frame: from 0 towards 40 it goes 10, 17.5, 23.1.
    smoothedRotation += (angleToNearest(facingRight) - smoothedRotation) * kTurnPerFrame;
    SetRotation(object(), facingRight ? smoothedRotation : -smoothedRotation);
}

}  // namespace mire
