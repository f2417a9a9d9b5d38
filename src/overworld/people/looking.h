#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

/// Makes its object worth looking at.
class PointOfInterest : public Behaviour {
public:
    /// All that have started and still exist, oldest first.
    static inline std::vector<Ref<Object>> points;

    void start() override { points.push_back(object()); }
    void onDestroy() override;
};

/// Tilts its object, a head, towards the nearest point of interest that lies the way the duck faces.
class LookAtPointsOfInterest : public Behaviour {
public:
    /// Faces right while its x scale is positive.
    Ref<Object> duck;
    /// Degrees above the level, whichever way it faces.
    float smoothedRotation = 0, lowerLimit = -20, upperLimit = 65;
    float eyesightDistance = 10;
    /// Facing right, it overlooks what is no further to the right than this.
    float minDistance = 0;

    void lateUpdate() override;

private:
    float angleToNearest(bool facingRight) const;
};

}  // namespace mire
