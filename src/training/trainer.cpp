#include "training/trainer.h"

#include "core/items.h"

namespace mire {

DuckLook trainerLook(Worlds world) {
    // Of `DuckColours`: white, brown, grey, orange, slate and lilac.
    constexpr std::array<int, kWorldCount> kColourIds{14, 15, 12, 1, 17, 18};
    return {.costumeId = Items::findKey("trainerCostume")->id,
            .hatId = Items::findKey("trainerHat")->id,
            .colourId = kColourIds.at(static_cast<std::size_t>(world))};
}

}  // namespace mire
