#pragma once

#include <vector>

#include "engine/object.h"
#include "overworld/terrain/grid.h"

namespace mire {

/// A* over the overworld's grid, in four directions. Solid colliders are walls; triggers are open ground.
class PathSearch {
public:
    struct PathPoint {
        Cell cell;
        /// Moves from the start, and the fewest that can be left.
        int gScore = 0, hScore = 0;
        /// Its place in `closedList`; the start has none.
        int parent = -1;
    };

    /// The most points that one search expands, which bounds the work of a click.
    int pathSearchLimit = 100;
    /// No path that falls short of its goal ends inside a collider below this object.
    Ref<Object> noFlagZone;

    /// The state of the latest search. The open points are in order of promise, the closed in order of expansion.
    std::vector<PathPoint> openList, closedList;
    PathPoint startPoint, endPoint;
    bool found = false;

    /// The cells' centres from the one nearest to `from` to the one nearest to `to`. If that is out of reach, the path
    /// ends at the nearest cell that the search saw; with none, it is empty.
    std::vector<Vec2> FindShortestPath(Vec2 from, Vec2 to);

    /// Whether no solid collider lies between `from` and the point a cell further in that direction.
    static bool IsOpenInDirection(Vec2 from, Cell direction);
    static PathPoint SnapToGrid(Vec2 position) { return {.cell = Cell::at(position)}; }

protected:
    bool inNoFlagZone(Vec2 point) const;

private:
    std::vector<PathPoint> FindOpenPathPoints(int closedIndex) const;
    /// The neighbour a step of `offset` away from the closed point, one move further from the start.
    PathPoint CreateChildPoint(int closedIndex, Cell offset) const;
    int FindHScore(Cell cell) const;
    void InsertInOpenList(const PathPoint& point);
    /// Whether the point's cell is known by a way that is no longer. A longer way to it is dropped.
    bool CheckForOverwrite(const PathPoint& point);
    const PathPoint* FindClosestPointToFinish() const;
    std::vector<Vec2> CollectParents(PathPoint last) const;
};

}  // namespace mire
