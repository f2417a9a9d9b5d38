/*
 * Files each waking piece under its cell in the map its family shares; start then looks up the
 * four cells around it to choose the quarter pictures. A neighbour filed after that lookup is
 * missed until GenerateGraphic runs again.
 */
#include "overworld/terrain/tile_art.h"

#include <algorithm>

namespace mire {

QuarterTile::Pictures QuarterTile::picturesNamed(std::string_view prefix) {
    Pictures pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = std::string(prefix) + std::to_string(i);
    return pictures;
}

void QuarterTile::awake() { family_->emplace(Cell::at(object().position().xy()), this); }

void QuarterTile::GenerateGraphic() {
    up = joins(kUp);
    down = joins(kDown);
    left = joins(kLeft);
    right = joins(kRight);
    // Joined on the left but not above, the base rule gives 2 * 1 + 0, so sprites[2].
    topleft->image = sprites[pictureFor(left, up)];
    topright->image = sprites[4 + pictureFor(right, up)];
    bottomleft->image = sprites[8 + pictureFor(left, down)];
    bottomright->image = sprites[12 + pictureFor(right, down)];
}

bool QuarterTile::joins(Cell direction) const {
    const auto levelOf = [](const QuarterTile& tile) { return tile.object().get<LevelPiece>().zAdjustment; };
    const auto [first, last] = family_->equal_range(Cell::at(object().position().xy()) + direction);
    return std::any_of(first, last, [&](const Family::value_type& entry) {
        // Several pieces may share a cell; one on the same level is enough.
        return entry.second && sameLevel(levelOf(*entry.second), levelOf(*this));
    });
}

}  // namespace mire
