/*
 * Tests the dune ride, where a board slides over endless ground made from a pool of segments that
 * move ahead as it goes. The height function, the segment shapes and the choice of slots are
 * checked on a bare Dunes object without a scene. The other tests run the scene and mostly put the
 * board's body at a place, height or angle of their choice, then step so that terrain, camera and
 * coins respond. Collider, mesh and height function have to agree, or the board would ride beside
 * the sand that is seen.
 */
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/draw/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"
#include "shell/behaviours/path_terrain.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

using Dunes = DS_TerrainGenerator;

class DesertSpeedTest : public MiniGameTest {
protected:
    DesertSpeedTest() : MiniGameTest("DesertSpeed") {}

    static DS_Player& board() { return *scene().find<DS_Player>(); }
    static Dunes& dunes() { return *scene().find<Dunes>(); }
};

TEST_F(DesertSpeedTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 150, .coins = 1}); }

TEST_F(DesertSpeedTest, ARunThatNobodyRidesEndsByItself) { expectEndsUnplayed(40); }

TEST(DesertSpeedDunes, TheHeightIsFixedAndHasNoStep) {
    EXPECT_FLOAT_EQ(Dunes::GetPathPosY(0), 6);
    EXPECT_NEAR(Dunes::GetPathPosY(16), -9.2f, 1e-5f);
    for (const float x : {20.f, 30.f}) {
        SCOPED_TRACE(x);
        // The two points are 0.002 apart and may differ by 0.01 in height, so a slope of up to 5
        // passes while a break in the curve does not.
        EXPECT_NEAR(Dunes::GetPathPosY(x - 1e-3f), Dunes::GetPathPosY(x + 1e-3f), 1e-2f);
    }
    Dunes dunes;
    for (const int slot : {0, 1, 7, 19, 20, 300}) {
        SCOPED_TRACE(slot);
        const float left = static_cast<float>(slot) * dunes.segmentWidth;
        const std::vector<Vec2> here = dunes.GetPathShape(left), next = dunes.GetPathShape(left + dunes.segmentWidth);
        ASSERT_EQ(here.size(), 50u);
        EXPECT_FLOAT_EQ(here.back().x, dunes.segmentWidth);
        // Shapes count x from their own left edge, so the end of one at segmentWidth and the start
        // of the next at 0 are the same place in the world. Their heights must match there, or a
        // seam would have a step.
        EXPECT_FLOAT_EQ(next.front().x, 0);
        EXPECT_NEAR(here.back().y, next.front().y, 1e-4f);
    }
}

TEST(DesertSpeedDunes, ASegmentSentAheadAndBackKeepsItsSlot) {
    Dunes dunes;
    // At a zoom of 10 the pool is wider than the band it must cover: a segment far behind goes ahead and comes back.
    EXPECT_EQ(dunes.recycledSlot(0, 100, 145), 20);
    EXPECT_EQ(dunes.recycledSlot(8, 100, 145), 8);
    EXPECT_EQ(dunes.recycledSlot(12, 100, 145), 12);
    // The same rule works backwards, when the band lies behind the segment: 30 - 20 = 10.
    EXPECT_EQ(dunes.recycledSlot(30, 10, 55), 10);
}

TEST_F(DesertSpeedTest, SegmentsThatStayInTheirSlotAreNotRebuilt) {
    begin();
    wait(0.5f);
    std::vector<const Vertex*> shapes;
    for (const Ref<DS_TerrainSegment>& segment : dunes().segments) {
        // Keeps the address of the vertices and not a copy, since a mesh rebuilt to the same shape
        // would have equal contents.
        shapes.push_back(segment->terrain->object().get<Mesh>().vertices.data());
    }
    std::vector<int> slots;
    // Noted before the step, because a segment that changes its slot during it has to be rebuilt
    // and is passed over below.
    for (const Ref<DS_TerrainSegment>& segment : dunes().segments) slots.push_back(segment->positionIndex);
    step();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (dunes().segments[i]->positionIndex != slots[i]) continue;
        // Two more than the 50 points that GetPathShape gives.
        EXPECT_EQ(dunes().segments[i]->terrain->pathPoints.size(), 52u);
        EXPECT_EQ(dunes().segments[i]->terrain->object().get<Mesh>().vertices.data(), shapes[i]) << "segment " << i;
    }
}

TEST_F(DesertSpeedTest, ARecycledSegmentDrawsItsSandWhereTheBoardMeetsIt) {
    // Half the cross product of two sides; the absolute value makes the winding of the triangle
    // irrelevant.
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return std::abs(cross(b - a, c - a)) / 2; };
    begin();
    Rigidbody& body = board().object().get<Rigidbody>();
    // Far enough along that the segments must leave their first slots, and one unit above the sand
    // so that the board does not start inside it.
    body.setPosition({400, Dunes::GetPathPosY(400) + 1});
    step(2);
    for (const Ref<DS_TerrainSegment>& segment : dunes().segments) {
        SCOPED_TRACE(segment->positionIndex);
        const float fromX = static_cast<float>(segment->positionIndex) * dunes().segmentWidth;
        // Worked out afresh from the slot, so a collider or mesh left over from the segment's
        // earlier place cannot match.
        const std::vector<Vec2> outline = DS_TerrainSegment::outlineOf(dunes().GetPathShape(fromX));
        EXPECT_EQ(segment->object().get<PolygonCollider>().points(), outline);

        const Mesh& sand = segment->object().get<Mesh>();
        ASSERT_EQ(sand.vertices.size(), outline.size());
        float inside = 0, filled = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            EXPECT_EQ(sand.vertices[i].position, outline[i]);
            // Adds up the signed area edge by edge, with the remainder joining the last point to
            // the first. For a unit square the cross products are 0, 1, 1 and 0, which halved make
            // 1, the same as its two triangles of 0.5. The sign depends on the direction of the
            // outline and is dropped at the end.
            inside += cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
        }
        for (std::size_t i = 0; i + 2 < sand.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return sand.vertices.at(sand.triangles[i + k]).position; };
            filled += area(corner(0), corner(1), corner(2));
        }
        EXPECT_NEAR(filled, std::abs(inside), 0.05f) << "the drawn sand fills its outline";
    }
    // Without this the test could pass on segments that were never recycled.
    EXPECT_GT(dunes().segments.front()->positionIndex, 20) << "the segments have moved on";
}

TEST_F(DesertSpeedTest, GroundCoversTheViewAtEveryZoom) {
    begin();
    Camera& camera = Camera::main();
    // The higher the board, the more the camera takes in, so each height gives the ground a wider
    // view to fill.
    for (const float height : {0.f, 60.f, 400.f}) {
        SCOPED_TRACE(height);
        Rigidbody& body = board().object().get<Rigidbody>();
        body.setPosition({body.position().x, Dunes::GetPathPosY(body.position().x) + 1 + height});
        step(2);
        const Rect view = camera.bounds();
        for (float x = view.min.x; x <= view.max.x; x += 1) {
            const bool covered = std::ranges::any_of(dunes().segments, [&](const Ref<DS_TerrainSegment>& segment) {
                const float left = segment->object().position().x;
                // Both ends count, so a point right on a seam belongs to the segments on either
                // side.
                return left <= x && x <= left + dunes().segmentWidth;
            });
            ASSERT_TRUE(covered) << "no dune at x = " << x;
        }
        const Rect rock = dunes().bedrock->localBounds();
        // The rock has to reach past the view below and on both sides; there is no check at the
        // top, where the dunes are.
        EXPECT_LT(rock.min.y, view.min.y);
        EXPECT_LT(rock.min.x, view.min.x);
        EXPECT_GT(rock.max.x, view.max.x);
    }
}

TEST_F(DesertSpeedTest, BackflipsPayOnTheGroundAndForwardTurnsCountAgainstThem) {
    // The board's angle as the body adds it up, and the coins that the next touch of the ground pays.
    const std::vector<std::pair<float, int>> cases{{720, 2}, {360, 1}, {0, 0}, {-360, 0}};
    for (const auto& [turned, coins] : cases) {
        SCOPED_TRACE(turned);
        begin();
        wait(0.2f);
        ASSERT_TRUE(board().touchingGround);
        // Whole turns leave the board lying just as it was, still on the ground, and change only
        // the sum of its rotation. So 720 pays 2 coins, and -360 pays none instead of taking one
        // away.
        board().object().get<Rigidbody>().setRotation(turned);
        step(2);
        EXPECT_EQ(CoinGUI::inScene().coins, coins);
        EXPECT_EQ(board().coinsAwarded, coins);
    }
}

TEST_F(DesertSpeedTest, OnlyAnUpsideDownRiderCrashes) {
    // The rider crashes only strictly between 90 and 270 degrees; at either limit the ride goes
    // on.
    const std::vector<std::pair<float, bool>> cases{{90, false}, {91, true}, {180, true}, {269, true}, {270, false}};
    for (const auto& [angle, crashes] : cases) {
        SCOPED_TRACE(angle);
        begin();
        board().object().get<Rigidbody>().setRotation(angle);
        // Called directly and with no step in between, so that physics cannot shift the angle away
        // from the limit being tested.
        scene().find<DS_PlayerBody>()->End();
        EXPECT_EQ(!DS_Game::isPlaying, crashes);
        EXPECT_EQ(!scene().findNamed("player")->findChild("ski"), crashes) << "the board falls away";
    }
}

TEST_F(DesertSpeedTest, TheBoardKeepsItsSpeedOverTheSeams) {
    begin();
    const Rigidbody& body = board().object().get<Rigidbody>();
    float worstDrop = 0, seams = 0;
    bool wasOnGround = false;
    float lastSpeed = 0, lastX = body.position().x;
    // Twelve seconds at 60 steps a second.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        step();
        const float speed = body.velocity.length(), x = body.position().x;
        // Only two steps in a row on the ground are compared, or the speed lost in a landing would
        // count as a snag.
        if (wasOnGround && board().touchingGround) {
            worstDrop = std::max(worstDrop, lastSpeed - speed);
            // A seam is crossed when the whole-number part changes: with segments 10 wide, going
            // from 9.9 to 10.1 turns 0 into 1.
            if (std::floor(x / dunes().segmentWidth) != std::floor(lastX / dunes().segmentWidth)) ++seams;
        }
        wasOnGround = board().touchingGround;
        lastSpeed = speed;
        lastX = x;
    }
    // Makes sure that seams were really ridden over, as the speed check below would mean nothing
    // without them.
    EXPECT_GT(seams, 5);
    EXPECT_LT(worstDrop, 1) << "the board snagged";
}

}  // namespace
}  // namespace mire
