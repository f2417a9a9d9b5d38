// Hedges, walls and tilled earth join their quarter pictures with those of the same kind beside them.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "overworld/terrain/level_pieces.h"
#include "overworld/terrain/tile_art.h"
#include "support/game_test.h"

namespace mire {
namespace {

using Corners = std::array<int, 4>;

// Builds a small scene of joining tiles and reads back which picture each corner shows. lay() puts
// pieces of one kind on the given cells and keeps references to them in tiles_, replacing any
// earlier layout; at() then turns the four corner sprites of one cell into positions in the tile's
// list of pictures. Four numbers in a row belong to a corner: 0 to 3 top left, 4 to 7 top right, 8
// to 11 bottom left, 12 to 15 bottom right.
struct TileArtTest : GameTest {
    /// Lays pieces of one kind on those cells, all on `level` but for `raised`, which is a little higher.
    template <class Kind>
    void lay(const char* prefix, std::vector<Cell> cells, std::optional<Cell> raised = {}) {
        // Cells of an earlier layout that the new one does not cover would otherwise keep their
        // old references.
        tiles_.clear();
        load([=, this](Scene& scene) {
            const auto family = std::make_shared<QuarterTile::Family>();
            for (const Cell cell : cells) {
                Object& object = scene.add("piece", cell.centre());
                // An empty `raised` equals no cell, so all pieces then lie at level 0.
                Kind& tile = object.with<LevelPiece>(cell == raised ? 0.005f : 0)
                                 .template attach<Kind>(family, QuarterTile::picturesNamed(prefix));
                tile.topleft = object.attach<Sprite>(tile.sprites[0]);
                tile.topright = object.attach<Sprite>(tile.sprites[4]);
                tile.bottomleft = object.attach<Sprite>(tile.sprites[8]);
                tile.bottomright = object.attach<Sprite>(tile.sprites[12]);
                tiles_[cell] = tile;
            }
        });
    }

    /// The number of the picture in each corner: top left, top right, bottom left, bottom right.
    Corners at(Cell cell) const {
        const QuarterTile& tile = *tiles_.at(cell);
        const auto number = [&](const Ref<Sprite>& corner) {
            return static_cast<int>(std::ranges::find(tile.sprites, corner->image) - tile.sprites.begin());
        };
        return {number(tile.topleft), number(tile.topright), number(tile.bottomleft), number(tile.bottomright)};
    }

    std::map<Cell, Ref<QuarterTile>> tiles_;
};

const std::vector<Cell> kRow{{0, 0}, {1, 0}, {2, 0}};

std::vector<Cell> block() {
    std::vector<Cell> cells;
    CellBox{{0, 0}, {2, 2}}.forEach([&](Cell cell) { cells.push_back(cell); });
    return cells;
}

TEST_F(TileArtTest, HedgesJoinAlongARowAndOnlyOnOneLevel) {
    lay<Hedge>("overworld/ground/hedge", {{5, 5}});
    EXPECT_EQ(at({5, 5}), (Corners{0, 4, 8, 12})) << "alone";
    lay<Hedge>("overworld/ground/hedge", kRow);
    EXPECT_EQ(at({0, 0}), (Corners{0, 6, 8, 14}));
    // A join to the side alone adds 2 to a corner's first number, so 0, 4, 8, 12 become 2, 6, 10,
    // 14.
    EXPECT_EQ(at({1, 0}), (Corners{2, 6, 10, 14}));
    EXPECT_EQ(at({2, 0}), (Corners{2, 4, 10, 12}));
    lay<Hedge>("overworld/ground/hedge", kRow, Cell{1, 0});
    EXPECT_EQ(at({0, 0}), (Corners{0, 4, 8, 12})) << "its neighbour is higher";
}

TEST_F(TileArtTest, WallsJoinAcrossATouchOfLevelAndFillABlock) {
    lay<OverworldObject2D>("overworld/ground/wall", kRow, Cell{1, 0});
    EXPECT_EQ(at({1, 0}), (Corners{2, 6, 10, 14}));
    lay<OverworldObject2D>("overworld/ground/wall", block());
    EXPECT_EQ(at({1, 1}), (Corners{3, 7, 11, 15}));
    // Rows count upwards, so this is the top left cell: no neighbour above or to the left leaves
    // 0, one to the right gives 4 + 2, one below gives 8 + 1, and both give 12 + 3.
    EXPECT_EQ(at({0, 2}), (Corners{0, 6, 9, 15}));
}

TEST_F(TileArtTest, TilledEarthSwapsTheLastTwoPicturesOfEachCorner) {
    lay<DirtPath>("overworld/ground/soil", kRow);
    // Here a join to the side is the fourth picture and a full one the third, the reverse of
    // walls.
    EXPECT_EQ(at({1, 0}), (Corners{3, 7, 11, 15}));
    lay<DirtPath>("overworld/ground/soil", block());
    EXPECT_EQ(at({1, 1}), (Corners{2, 6, 10, 14}));
}

}  // namespace
}  // namespace mire
