#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/overworld_globals.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/path_search.h"
#include "support/game_test.h"

namespace mire {

/// The real overworld, walked by pointer as a player who knows the way would.
class MapWalkTest : public GameTest {
protected:
    static Vec2 duckAt() { return CameraLinks::get().duck->object().position().xy(); }

    /// Where an area's file puts somebody or something.
    static Cell placeOf(Worlds world, std::string_view name) {
        const Area& area = WorldMap::get().areaOf(world);
        const auto thing = std::ranges::find(area.things, name, &Thing::name);
        if (thing == area.things.end()) throw std::invalid_argument("nothing there is called " + std::string(name));
        return thing->at;
    }

    /// Where a duck can walk from `from`, as the path search sees the ground.
    static std::set<Cell> walkableFrom(Cell from) {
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
                next.push_back(neighbour);
            }
        }
        return seen;
    }

    /// The cells of the shortest way from `from` to the reachable cell nearest to `to`, as the path search sees the
    /// ground.
    static std::vector<Cell> wayBetween(Cell from, Cell to) {
        std::map<Cell, Cell> cameFrom{{from, from}};
        std::deque<Cell> next{from};
        Cell best = from;
        const auto distanceTo = [&](Cell cell) { return (cell.centre() - to.centre()).length(); };
        while (!next.empty()) {
            const Cell cell = next.front();
            next.pop_front();
            if (distanceTo(cell) < distanceTo(best) - 1e-3f) best = cell;
            for (const Cell direction : kNeighbours) {
                const Cell neighbour = cell + direction;
                if (cameFrom.contains(neighbour) || !WorldMap::get().areaAt(neighbour)) continue;
                if (!PathSearch::IsOpenInDirection(cell.centre(), direction)) continue;
                cameFrom[neighbour] = cell;
                next.push_back(neighbour);
            }
        }
        std::vector<Cell> way{best};
        while (way.back() != from) way.push_back(cameFrom.at(way.back()));
        std::ranges::reverse(way);
        return way;
    }

    /// Prizes shown, and what a person says at the foot of the view, read to its end.
    void closeWhatIsOpen() {
        constexpr int kMostPresses = 12;
        for (int press = 0; press < kMostPresses; ++press) {
            const std::vector<std::string> now = clickable();
            const auto button = std::ranges::find_first_of(
                now, std::array<std::string, 4>{"okay", "nextPage", "okaySpeech", "closeSpeech"});
            if (button == now.end()) return;
            click(*button);
            wait(0.1f);
        }
    }

    /// Taps a point of the way a little ahead, again and again, closing what pops up, until the duck stands beside
    /// `target` or, sooner, until `arrived`.
    bool walkTo(Cell target, int taps = 60, const std::function<bool()>& arrived = {}) {
        return walkWithin(kBeside, target, taps, arrived);
    }
    /// The same onto `target`, as to pick up what lies there.
    bool walkOnto(Cell target) { return walkWithin(kOn, target); }

private:
    static constexpr float kBeside = 1.29f, kOn = 0.5f;

    bool walkWithin(float near, Cell target, int taps = 60, const std::function<bool()>& arrived = {}) {
        constexpr float kReach = 3.2f;
        for (int tap = 0; tap < taps; ++tap) {
            if (arrived && arrived()) return true;
            closeWhatIsOpen();
            // A duck passing by has not arrived: it may be on its way elsewhere, as to somebody whose figure covered
            // the cell that was tapped.
            if (!CameraLinks::get().duck->IsMoving() && (target.centre() - duckAt()).length() < near) return true;
            const std::vector<Cell> way = wayBetween(Cell::at(duckAt()), target);
            Cell aim = way.back();
            for (const Cell cell : way) {
                if ((cell.centre() - duckAt()).length() <= kReach) aim = cell;
            }
            player.tap(Player::over(aim.centre()));
            wait(1.2f);
        }
        return false;
    }
};

}  // namespace mire
