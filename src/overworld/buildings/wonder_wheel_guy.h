#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace mire {

/// Makes an NPC the prize wheel's host, wherever it was put: it moves to a spot at which the wheel has not been visited
/// lately. It is hidden while there is none, and until the bridge is mended.
///
///     addNpc(parent, {"wheelHost"}).with<WonderWheelGuy>();
class WonderWheelGuy : public Behaviour {
public:
    struct Location {
        int id;
        Vec2 position;
        /// An `Epoch` stamp.
        std::int32_t timeLastThere;

        Location(int spot, float x, float y, std::int32_t time) : id(spot), position(x, y), timeLastThere(time) {}
    };

    /// By id, one in each world. The map keeps them clear.
    static constexpr std::array<Vec2, 6> kSpots{
        {{5.12f, 6.4f}, {10.24f, 27.52f}, {2.56f, 40.96f}, {35.84f, 37.76f}, {29.44f, 21.76f}, {21.76f, 0.64f}}};
    static constexpr int kClosedSeconds = 50001;

    /// Empty until the first host of the run wakes. Not saved.
    static inline std::vector<Location> locations;
    /// The id of the spot where the host last stood.
    static inline int currentLocation = 0;

    /// Null if there is none.
    static Location* GetLocation(int id);
    /// Closes the spot where the host stands, if it has been placed.
    static void markVisited();

    void Move();
    static void Shuffle();

    void awake() override;
};

}  // namespace mire
