/*
 * Checks the small shell helpers through their results: world-space setters, hex colours, list
 * operations, an object pool and whole-second times.
 */
#include <gmock/gmock.h>

#include "shell/epoch.h"
#include "shell/extension_methods.h"
#include "shell/game_object_pool.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, WorldSettersKeepTheOtherAxesUnderAParent) {
    Object& child = scene().add("parent", {1, 0, 1}).scaled(2).add("child", {0, 1, 2});
    // The parent doubles x and y but not z, so the child starts at world {1, 2, 3}. Setting y to 5
    // and moving x by -0.5 gives {0.5, 5, 3}.
    SetPosY(child, 5);
    MoveX(child, -0.5);
    EXPECT_EQ(child.position(), Vec3(0.5f, 5, 3));
    child.setLocalAngles({30, 0, 0});
    SetRotation(child, 90);
    EXPECT_EQ(child.angles(), Vec3(0, 0, 90));
}

TEST_F(HelpersTest, ColoursGoToHexAndBack) {
    // Channels are clamped, then truncated: 0.5 * 255 = 127.5 becomes 7F, and -1 becomes 00.
    EXPECT_EQ(ColorToHex({2, 0.5f, -1}), "FF7F00");
    EXPECT_EQ(HexToColor("00FF80"), Color::bytes(0, 255, 128));
    for (const char* bad : {"", "FFF", "00GG00"}) EXPECT_ANY_THROW(HexToColor(bad)) << bad;
}

TEST_F(HelpersTest, AListServesAsQueueStackAndDeck) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // Shuffle must leave the list itself in order, since the removals below count on 1 in front
    // and 6 at the back.
    const auto deck = Shuffle(list);
    EXPECT_NE(deck, list);
    EXPECT_THAT(deck, testing::UnorderedElementsAreArray(list));
    EXPECT_EQ(Dequeue(list), 1);
    EXPECT_EQ(Pop(list), 6);
    EXPECT_EQ(Peek(list), 5);
    EXPECT_EQ(RemoveAndGet(list, 3), 3);
    EXPECT_FALSE(RemoveAndGet(list, 3));
    list.clear();
    EXPECT_FALSE(Pop(list));
    expectError("Invalid index");
}

TEST_F(HelpersTest, PoolHandsOutTheOldestAndNeverOneObjectTwice) {
    GameObjectPool pool({"ball", [](Object&) {}});
    Object &first = pool.Take(), &second = pool.Take(), &third = pool.Take();
    // The second put of the same ball is ignored, leaving third, second, first. Take then skips
    // the destroyed third.
    for (Object* spent : {&third, &second, &first, &second}) pool.Put(*spent);
    EXPECT_FALSE(first.activeSelf());
    third.destroy();
    step();
    EXPECT_EQ(&pool.Take(), &second);
    EXPECT_EQ(&pool.Take(), &first);
    EXPECT_TRUE(first.activeSelf());
    pool.SetUnexpandable();
    EXPECT_THROW(pool.Take(), std::runtime_error);
}

TEST_F(HelpersTest, EpochTruncatesAndMeasuresAcrossItsWrap) {
    Time::frame.utcAtStart = 100.9 - Time::unscaledTime();
    EXPECT_EQ(Epoch::Current(), 100);
    EXPECT_EQ(Epoch::SecondsElapsed(130), 30);
    // From INT32_MAX - 1, two seconds reach INT32_MIN and three more reach INT32_MIN + 3, hence 5.
    EXPECT_EQ(Epoch::SecondsElapsed(INT32_MAX - 1, INT32_MIN + 3), 5);
}

}  // namespace
}  // namespace mire
