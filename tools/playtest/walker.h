#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "core/worlds.h"
#include "overworld/map/world_map.h"

namespace mire {

class Playtest;

/// Walks the real overworld by pointer, as a player who knows the way would: it reads the map's own layout, as the
/// path search sees the ground, and acts only by tapping.
class Walker {
public:
    explicit Walker(Playtest& playtest) : playtest_(playtest) {}

    static Vec2 duckAt();
    /// Where an area's file puts somebody or something; throws if nothing there has that name.
    static Cell placeOf(Worlds world, std::string_view name, Locations location = Locations::MAIN_WORLD);
    /// The cell of a prop's door to that scene; throws if the area has none.
    static Cell doorOf(Worlds world, std::string_view sceneName);
    /// Where a duck can walk from `from`.
    static std::set<Cell> walkableFrom(Cell from);
    /// The cells of the shortest way from `from` to the reachable cell nearest to `to`.
    static std::vector<Cell> wayBetween(Cell from, Cell to);

    /// Prizes shown, and what a person says at the foot of the view, read to its end.
    void closeWhatIsOpen();
    /// Taps a point of the way a little ahead, again and again, closing what pops up, until the duck stands beside
    /// `target` or, sooner, until `arrived`.
    bool walkTo(Cell target, int taps = 60, const std::function<bool()>& arrived = {});
    /// The same, to within `near` of its centre: 0 steps on it.
    bool walkNear(Cell target, float near, int taps = 60, const std::function<bool()>& arrived = {});

    /// In the next cell, or a little nearer.
    static constexpr float kBeside = 1.29f;

private:
    Playtest& playtest_;
};

}  // namespace mire
