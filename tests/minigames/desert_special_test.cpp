/*
 * Plays the mini-game in which swinging blocks are dropped on a stack and whatever hangs over is
 * cut off. dropAt does not wait for the swing: it places the current block at an exact offset from
 * the top one and calls Drop itself, which makes the overlap a known number. The tests then
 * compare the new top width, the cut piece, the XP, the coins and the dead flag.
 */
#include "minigames/mountain_desert_swamp/desert_special/desert_special.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class DesertSpecialTest : public MiniGameTest {
protected:
    DesertSpecialTest() : MiniGameTest("DesertSpecial") {}

    static DesertSpecial& game() { return *scene().find<DesertSpecial>(); }
    static float topWidth() { return DesertSpecial::widthOf(*game().previousBlock); }

    /// Drops the swinging block that far to the right of the top one.
    static void dropAt(float offset) {
        Object& block = *game().currentBlock;
        const Vec3 place = block.position();
        // Only x changes; height and depth stay as the game set them. Both blocks are looked up at
        // each call, since the stack moves on with each good drop.
        block.setPosition({game().previousBlock->position().x + offset, place.y, place.z});
        game().Drop();
    }
};

TEST_F(DesertSpecialTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 200, .coins = 3}); }

TEST_F(DesertSpecialTest, TheCardsSpaceOnlyArmsAndTheNextPressDrops) {
    begin();
    wait(0.5f);
    // The score is 1 before anything was dropped, so the Space that closed the card has not
    // dropped a block.
    EXPECT_EQ(game().score, 1);
    pressKey(Key::space);
    EXPECT_EQ(game().score, 2);
    EXPECT_EQ(gainedXP(), DesertSpecial::kXPPerDrop);
}

TEST_F(DesertSpecialTest, APerfectDropKeepsTheWidthAndCutsNothing) {
    begin();
    wait(0.2f);
    const float width = topWidth();
    dropAt(0);
    wait(0.5f);
    EXPECT_FALSE(game().dead);
    // Compared exactly, because a perfect drop must not shave off even a rounding error.
    EXPECT_EQ(topWidth(), width);
    EXPECT_FALSE(scene().findNamed("cut piece"));
    // An offset of 0 leaves an overhang of no width, and a division by that would show up here as
    // a position that is not finite.
    for (const Ref<Object>& object : scene().activeObjects()) {
        const Vec3 place = object->position();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y)) << object->name;
    }
}

TEST_F(DesertSpecialTest, AnOverlapOfLessThanTwoHundredthsIsAMissThatStillPays) {
    // The two overlaps lie just either side of the limit of 0.02. With blocks 4 wide, the first
    // would be dropped 3.979 to the right and the second 3.981.
    for (const auto& [overlap, holds] : {std::pair{0.021f, true}, {0.019f, false}}) {
        SCOPED_TRACE(overlap);
        begin();
        wait(0.2f);
        const float width = topWidth();
        dropAt(width - overlap);
        EXPECT_EQ(game().dead, !holds);
        // Stands outside the branch because a miss pays for its drop as well.
        EXPECT_EQ(gainedXP(), DesertSpecial::kXPPerDrop);
        if (holds) {
            EXPECT_NEAR(topWidth(), overlap, 1e-4f);
            const Ref<Object> piece = scene().findNamed("cut piece");
            ASSERT_TRUE(piece);
            // What stays and what is cut add up to the whole width. The piece moves off to the
            // right, the side on which it hung over.
            EXPECT_NEAR(DesertSpecial::widthOf(*piece), width - overlap, 1e-4f);
            EXPECT_GT(piece->get<Rigidbody>().velocity.x, 0);
        } else {
            // Follows the camera until the run ends, so that a dip below 0 shows even if the
            // camera has come back up by then.
            float lowest = INFINITY;
            EXPECT_TRUE(waitUntil(
                [&] {
                    lowest = std::min(lowest, Camera::main().object().position().y);
                    return ended();
                },
                4));
            EXPECT_GE(lowest, 0);
        }
    }
}

TEST_F(DesertSpecialTest, EveryFifthGoodDropPaysACoinAtTheBlockJustPlaced) {
    begin();
    wait(0.2f);
    for (int drop = 1; drop <= 10; ++drop) {
        dropAt(0);
        step();
        // Whole-number division gives 0 up to the fourth drop, 1 from the fifth and 2 at the
        // tenth, so a coin paid too early fails too.
        EXPECT_EQ(CoinGUI::inScene().coins, drop / 5) << "after drop " << drop;
    }
}

}  // namespace
}  // namespace mire
