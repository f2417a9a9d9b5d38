/*
 * Finds a way across the grid by A*: the open list is kept sorted by promise, its front moves to
 * the closed list, and the neighbours that can be reached from there are inserted in turn. Points
 * name their parents by index into the closed list, so during a search that list may only grow at
 * its end. The search stops as soon as the goal turns up as a neighbour; failing that, the path
 * leads to the nearest suitable closed cell.
 */
#include "overworld/movement/path_search.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"

namespace mire {
namespace {

using PathPoint = PathSearch::PathPoint;

/// Among equally short ways the one that has come further goes first, so open ground is crossed without a detour.
std::pair<int, int> promise(const PathPoint& point) { return {point.gScore + point.hScore, point.hScore}; }

}  // namespace

std::vector<Vec2> PathSearch::FindShortestPath(Vec2 from, Vec2 to) {
    // The goal is set before the start is scored, because `FindHScore` measures against
    // `endPoint`.
    endPoint = SnapToGrid(to);
    startPoint = SnapToGrid(from);
    startPoint.hScore = FindHScore(startPoint.cell);
    openList = {startPoint};
    closedList.clear();

    while (!openList.empty() && std::ssize(closedList) < pathSearchLimit) {
        closedList.push_back(openList.front());
        openList.erase(openList.begin());
        // No other cell can be nearer than the goal's own.
        if (closedList.back().hScore == 0) break;
        for (const PathPoint& child : FindOpenPathPoints(static_cast<int>(closedList.size()) - 1)) {
            if (child.cell == endPoint.cell) {
                found = true;
                return CollectParents(child);
            }
            InsertInOpenList(child);
        }
    }
    // This point is reached when the start is already the goal's cell, when the open list has run
    // dry, or at the limit. So `found` is also true for a path that falls short.
    const PathPoint* closest = FindClosestPointToFinish();
    found = closest != nullptr;
    return found ? CollectParents(*closest) : std::vector<Vec2>{};
}

bool PathSearch::IsOpenInDirection(Vec2 from, Cell direction) {
    const Vec2 step = direction.centre();
    // Without any hit `all_of` is true, so bare ground counts as open.
    return std::ranges::all_of(Physics::raycastAll(from, step, step.length()),
                               [](const RaycastHit& hit) { return hit.collider->isTrigger(); });
}

bool PathSearch::inNoFlagZone(Vec2 point) const {
    return noFlagZone && std::ranges::any_of(noFlagZone->findAllInChildren<Collider>(), [&](const Ref<Collider>& zone) {
               return zone->isLive() && zone->overlapPoint(point);
           });
}

std::vector<PathPoint> PathSearch::FindOpenPathPoints(int closedIndex) const {
    const PathPoint& point = closedList[closedIndex];
    std::vector<PathPoint> children;
    for (const Cell direction : kNeighbours) {
        const Cell next = point.cell + direction;
        // A cell that is closed would be dropped anyway, so it is spared the ray.
        if (std::ranges::find(closedList, next, &PathPoint::cell) != closedList.end()) continue;
        if (!IsOpenInDirection(point.cell.centre(), direction)) continue;
        children.push_back(CreateChildPoint(closedIndex, direction));
    }
    return children;
}

PathPoint PathSearch::CreateChildPoint(int closedIndex, Cell offset) const {
    const PathPoint& parent = closedList[closedIndex];
    const Cell cell = parent.cell + offset;
    return {.cell = cell, .gScore = parent.gScore + 1, .hScore = FindHScore(cell), .parent = closedIndex};
}

int PathSearch::FindHScore(Cell cell) const {
    // Counts the moves as if there were no walls: from column 2, row 3 to column 5, row 1 it gives
    // 3 + 2 = 5. One move changes it by one, so a closed cell already has its shortest way and is
    // never reopened.
    return std::abs(cell.column - endPoint.cell.column) + std::abs(cell.row - endPoint.cell.row);
}

void PathSearch::InsertInOpenList(const PathPoint& point) {
    if (!CheckForOverwrite(point))
        openList.insert(std::ranges::upper_bound(openList, promise(point), {}, promise), point);
}

bool PathSearch::CheckForOverwrite(const PathPoint& point) {
    const auto known = std::ranges::find(openList, point.cell, &PathPoint::cell);
    if (known == openList.end()) return false;
    if (known->gScore <= point.gScore) return true;
    // The longer way goes, and false tells `InsertInOpenList` to put the shorter one at its own
    // place in the order.
    openList.erase(known);
    return false;
}

const PathPoint* PathSearch::FindClosestPointToFinish() const {
    const PathPoint* best = nullptr;
    for (const PathPoint& point : closedList) {
        // The strict comparison keeps the cell that was expanded first among equally near ones.
        if ((!best || point.hScore < best->hScore) && !inNoFlagZone(point.cell.centre())) best = &point;
    }
    return best;
}

std::vector<Vec2> PathSearch::CollectParents(PathPoint last) const {
    std::vector<Vec2> path{last.cell.centre()};
    while (last.parent >= 0) {
        last = closedList[last.parent];
        path.push_back(last.cell.centre());
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace mire
