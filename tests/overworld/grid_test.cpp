// The overworld's grid: the path search over a small yard of walls and water, and the ids that saves know coins by.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "overworld/movement/path_search.h"
#include "overworld/terrain/overworld_coin.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using testing::ElementsAre;

constexpr Vec2 kBlock{1.2f, 0.6f};

constexpr Vec2 at(int column, int row) { return Cell{column, row}.centre(); }

/// Walls filling cells (3, 0) and (-3, 0), water that has become a trigger in cell (0, 2), and a zone where no walk may
/// end over cell (-2, 0).
void buildYard(Scene& scene) {
    for (const Vec2 wall : {at(3, 0), at(-3, 0)}) scene.add("wall", wall).with<BoxCollider>(kBlock);
    scene.add("water", at(0, 2)).with<BoxCollider>(kBlock, kTrigger);
    scene.add("noFlagZone").add("zone", at(-2, 0)).with<BoxCollider>(kBlock, kTrigger);
}

struct GridTest : EngineTest {
    GridTest() {
        load(buildYard);
        search.noFlagZone = scene().findNamed("noFlagZone");
    }

    std::vector<Vec2> walk(Cell to, Vec2 nudge = {}) {
        return search.FindShortestPath({0.1f, 0.05f}, to.centre() + nudge);
    }

    PathSearch search;
};

TEST_F(GridTest, ThePathRunsCellByCellFromTheDucksOwnCell) {
    EXPECT_THAT(walk({0, 0}, {0.3f, 0.1f}), ElementsAre(at(0, 0))) << "a press on the duck's own cell";
    EXPECT_THAT(walk({1, 0}), ElementsAre(at(0, 0), at(1, 0)));
    EXPECT_THAT(walk({0, -2}), ElementsAre(at(0, 0), at(0, -1), at(0, -2)));
    EXPECT_TRUE(search.found);
    EXPECT_EQ(walk({0, 3}).size(), 4u) << "a trigger is open ground";
}

TEST_F(GridTest, AnUnreachableGoalEndsTheWalkAtTheNearestCellOutsideTheZones) {
    EXPECT_EQ(walk({3, 0}).back(), at(2, 0)) << "the wall's own cell";
    EXPECT_EQ(walk({4, 0}).back(), at(4, 0)) << "round the wall";
    EXPECT_EQ(walk({4, 0}).size(), 7u);
    // The zone's cell is as near the goal as any, but a walk may not end there.
    const Vec2 end = walk({-3, 0}).back();
    EXPECT_NE(end, at(-2, 0));
    EXPECT_THAT(end, testing::AnyOf(at(-3, 1), at(-3, -1), at(-4, 0)));
    EXPECT_FALSE(PathSearch::IsOpenInDirection(at(2, 0), kRight));
    EXPECT_TRUE(PathSearch::IsOpenInDirection(at(0, 1), kUp));
}

TEST(OverworldCoin, ItsIdComesTwiceFromItsXWithHalvesToEven) {
    EXPECT_EQ(OverworldCoin::idAt(3.2f), "c2|5c");
    EXPECT_EQ(OverworldCoin::idAt(3.84f), "c3|6c");
    EXPECT_EQ(OverworldCoin::idAt(4.48f), "c4|7c");
    EXPECT_EQ(OverworldCoin::idAt(0.64f), "c0|1c");
    EXPECT_EQ(OverworldCoin::idAt(-3.2f), "c-2|-5c");
}

}  // namespace
}  // namespace mire
