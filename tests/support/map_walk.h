#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "core/overworld_globals.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/path_search.h"
#include "playtest/walker.h"
#include "support/game_test.h"

namespace mire {

/// The real overworld, walked by pointer as a player who knows the way would.
class MapWalkTest : public GameTest {
protected:
    static Vec2 duckAt() { return Walker::duckAt(); }
    static Cell placeOf(Worlds world, std::string_view name) { return Walker::placeOf(world, name); }
    static std::set<Cell> walkableFrom(Cell from) { return Walker::walkableFrom(from); }
    static std::vector<Cell> wayBetween(Cell from, Cell to) { return Walker::wayBetween(from, to); }

    void closeWhatIsOpen() { Walker(*playtest).closeWhatIsOpen(); }
    bool walkTo(Cell target, int taps = 60, const std::function<bool()>& arrived = {}) {
        return Walker(*playtest).walkTo(target, taps, arrived);
    }
    /// The same onto `target`, as to pick up what lies there.
    bool walkOnto(Cell target) {
        constexpr float kOn = 0.5f;
        return Walker(*playtest).walkNear(target, kOn);
    }
};

}  // namespace mire
