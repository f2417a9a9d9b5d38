/*
 * Finds ways over the overworld's cells and has the duck follow them by tapping. A search spreads
 * outward from a cell over open ground, and both the reachable set and the shortest way are built
 * on it. Walking is a loop of closing dialogues, looking where the duck is, planning afresh from
 * there, tapping a point ahead and waiting. As nothing of the plan is kept between taps, a duck
 * that went astray simply gets a new way.
 */
#include "playtest/walker.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/path_search.h"
#include "playtest/playtest.h"
#include "playtest/reports.h"

namespace mire {
namespace {

// Breadth first: `visit` gets each reachable cell but the first once, with the cell it was reached
// from, nearest in steps first. Cells are marked when they are queued, not when they are taken
// out, so none is queued twice.
template <class Visit>
void searchFrom(Cell from, Visit visit) {
    std::set<Cell> seen{from};
    std::deque<Cell> next{from};
    while (!next.empty()) {
        const Cell cell = next.front();
        next.pop_front();
        for (const Cell direction : kNeighbours) {
            const Cell neighbour = cell + direction;
            if (seen.contains(neighbour) || !WorldMap::get().areaAt(neighbour)) continue;
            if (!PathSearch::IsOpenInDirection(cell.centre(), direction)) continue;
            seen.insert(neighbour);
            visit(cell, neighbour);
            next.push_back(neighbour);
        }
    }
}

}  // namespace

Vec2 Walker::duckAt() { return CameraLinks::get().duck->object().position().xy(); }

Cell Walker::placeOf(Worlds world, std::string_view name, Locations location) {
    const Area& area = WorldMap::get().areaOf(world, location);
    const auto thing = std::ranges::find(area.things, name, &Thing::name);
    if (thing == area.things.end()) throw std::invalid_argument("nothing there is called " + std::string(name));
    return thing->at;
}

Cell Walker::doorOf(Worlds world, std::string_view sceneName) {
    const Area& area = WorldMap::get().areaOf(world);
    const auto door = std::ranges::find(area.things, sceneName, &Thing::door);
    if (door == area.things.end()) throw std::invalid_argument("no door to " + std::string(sceneName) + " there");
    return door->at;
}

std::set<Cell> Walker::walkableFrom(Cell from) {
    std::set<Cell> seen{from};
    searchFrom(from, [&](Cell, Cell neighbour) { seen.insert(neighbour); });
    return seen;
}

std::vector<Cell> Walker::wayBetween(Cell from, Cell to) {
    // The start leads to itself and is never overwritten, as the search does not visit it.
    // Following the entries back from any reached cell ends there.
    std::map<Cell, Cell> cameFrom{{from, from}};
    Cell best = from;
    const auto distanceTo = [&](Cell cell) { return (cell.centre() - to.centre()).length(); };
    searchFrom(from, [&](Cell cell, Cell neighbour) {
        cameFrom[neighbour] = cell;
        // Has to be nearer by a clear margin, so that rounding does not decide between cells
        // equally far off: the one found first, in the fewest steps, stays.
        if (distanceTo(neighbour) < distanceTo(best) - 1e-3f) best = neighbour;
    });
    // Built from the end backwards. If no reachable cell is nearer than the start, the way is the
    // start alone, which `walkNear` takes as a sign that it can get no closer.
    std::vector<Cell> way{best};
    while (way.back() != from) way.push_back(cameFrom.at(way.back()));
    std::ranges::reverse(way);
    return way;
}

void Walker::closeWhatIsOpen() {
    // A limit, so that a button that stays after its press cannot keep this going for ever.
    constexpr int kMostPresses = 12;
    for (int press = 0; press < kMostPresses; ++press) {
        const std::vector<std::string> now = clickableNames();
        // Gives the first match in the order of `now`; the order of the four names does not
        // matter.
        const auto button = std::ranges::find_first_of(
            now, std::array<std::string, 4>{"okay", "nextPage", "okaySpeech", "closeSpeech"});
        if (button == now.end()) return;
        playtest_.player.click(*button);
        // The press has to be taken and its effect shown before the buttons are listed again.
        playtest_.settle();
        playtest_.wait(0.1f);
    }
}

bool Walker::walkTo(Cell target, int taps, const std::function<bool()>& arrived) {
    return walkNear(target, kBeside, taps, arrived);
}

bool Walker::walkNear(Cell target, float near, int taps, const std::function<bool()>& arrived) {
    constexpr float kReach = 3.2f;
    for (int tap = 0; tap < taps; ++tap) {
        // Asked before anything is closed, so that it can still see a dialogue that has just
        // opened.
        if (arrived && arrived()) return true;
        closeWhatIsOpen();
        // A duck passing by has not arrived: it may be on its way elsewhere, as to somebody whose figure covered the
        // cell that was tapped.
        if (!CameraLinks::get().duck->IsMoving() && (target.centre() - duckAt()).length() < near) return true;
        const std::vector<Cell> way = wayBetween(Cell::at(duckAt()), target);
        // Standing as near as the ground allows, unless on the cell itself, short of its middle.
        if (way.size() == 1 && Cell::at(duckAt()) != target) return false;
        Cell aim = way.back();
        // The last cell of the way within reach wins: with distances of 0.2, 1.1, 2.1, 3.1 and 4.1
        // it is the fourth. If none is, the end of the way stays the aim.
        for (const Cell cell : way) {
            if ((cell.centre() - duckAt()).length() <= kReach) aim = cell;
        }
        playtest_.player.tap(Player::over(aim.centre()));
        // Each tap gets this much game time, so 60 taps wait 72 seconds at most, besides the time
        // spent on dialogues.
        playtest_.wait(1.2f);
    }
    return false;
}

}  // namespace mire
