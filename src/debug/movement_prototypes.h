#pragma once

#include "engine/behaviour.h"

namespace mire {

/// A first try at walking to the pointer: probes along one axis at a time for the place in front of a wall.
class DuckMovementTest : public Behaviour {
public:
    Vec3 mousePos;
    std::vector<Vec2> pathPoints;

    void update() override;

    void MoveTowardsMouse(Vec2 previousDirection, Vec2 previousLocation);
    /// A unit step towards the target along its longer axis, or along the other if that was the previous step.
    static Vec2 GetNewDirection(Vec2 previousDirection, Vec2 targetDistance);
    /// "RIGHT", "LEFT", "UP" or "DOWN".
    std::string_view ObjectLocation(const Object& objectTransform) const;

private:
    void probeTowards(Vec2 target);
};

/// A second try: a short depth-first search of the grid, shown by its object's `Line`, which the object eases along.
class DuckMovementTest2 : public Behaviour {
public:
    Vec3 mousePos;
    /// From the object's own cell.
    std::vector<Vec3> pathPoints;
    bool found = false;
    int numberOfSteps = 0, totalNumberOfSteps = 0;

    void update() override;

    Vec3 GridPosition() const;
    void MoveTowards(Vec2 previousPosition);
    void Move(Vec2 previousPosition, Vec2 amount);
    /// Cuts out the loop that coming back to `inputPos` would close.
    void DeleteExcess(Vec3 inputPos);
};

class PathDebug : public Behaviour {};

}  // namespace mire
