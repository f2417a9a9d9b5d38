/*
 * Checks the raft game: what is dropped and how often, and the ways a bomb or the water can end a
 * run. Most tests silence the dropper with beginQuiet() and place one bomb by hand with a chosen
 * fuse. A blast freezes the game and hurts the duck before the run ends, while falling in ends it
 * without either, so the tests read pause, hurt eyes and end separately.
 */
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"

#include "engine/physics/rigidbody.h"
#include "look/duck.h"
#include "mini_game_test.h"

namespace mire {
namespace {

class SwampDefenceTest : public MiniGameTest {
protected:
    SwampDefenceTest() : MiniGameTest("SwampDefence") {}

    static SwampDefenceController& dropper() { return *scene().find<SwampDefenceController>(); }
    static SwampDefenseDuck& duck() { return *scene().find<SwampDefenseDuck>(); }

    /// Begins a run in which nothing is thrown.
    void beginQuiet() {
        begin();
        dropper().dropInterval = INFINITY;
        wait(0.5f);
    }

    /// A bomb resting on the raft there, with that much of its fuse left.
    static SwampDefenceBomb& bombAt(float x, float fuse) {
        Object& bomb = instantiate(dropper().bomb, {x, -2, 3});
        bomb.get<SwampDefenceBomb>().time = fuse;
        return bomb.get<SwampDefenceBomb>();
    }

    static bool duckHurt() { return duck().duck->get<AnimationAvatarNoXML>().eyeHurt->activeInHierarchy(); }
};

TEST_F(SwampDefenceTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 3}); }

TEST_F(SwampDefenceTest, ItEndsWhenNobodyPlays) { expectEndsUnplayed(); }

TEST_F(SwampDefenceTest, NeverSevenOfAKindAndACoinHalvesTheWait) {
    beginQuiet();
    // A finite wait again, so that half of it can be measured: after a coin the timer reads 1 plus
    // the one frame stepped below.
    dropper().dropInterval = 2;
    int bombsRunning = 0, coinsRunning = 0;
    for (int i = 0; i < 400; ++i) {
        dropper().timer = 0;
        const std::size_t bombsBefore = scene().findAll<SwampDefenceBomb>().size();
        dropper().DropSomething();
        step();
        // A drop that adds no bomb is taken for a coin, so each draw lengthens one run and resets
        // the other.
        const bool bomb = scene().findAll<SwampDefenceBomb>().size() > bombsBefore;
        bombsRunning = bomb ? bombsRunning + 1 : 0;
        coinsRunning = bomb ? 0 : coinsRunning + 1;
        ASSERT_LE(bombsRunning, 6);
        ASSERT_LE(coinsRunning, 6);
        if (!bomb) {
            EXPECT_NEAR(dropper().timer, 1 + Time::deltaTime(), 1e-4f) << "a coin did not halve the wait";
        }
        // Clears the bombs in each round, before a fuse can run out and freeze the game in the
        // middle of the 400 draws.
        for (const Ref<SwampDefenceBomb>& one : scene().findAll<SwampDefenceBomb>()) one->object().destroy();
        step();
    }
}

TEST_F(SwampDefenceTest, ABombCanBePushedOffTheRaftWithinItsFuse) {
    beginQuiet();
    // Left of the bomb, so that running right pushes it towards the far edge.
    duck().object().setPosition({-3.5f, -2.5f, 3.5f});
    const Ref<SwampDefenceBomb> bomb = bombAt(0.3f, 3);
    wait(0.3f);
    player.hold(Key::right);
    // Stops the push at x = 3.4, or as soon as the bomb is gone, so that the duck does not run off
    // the raft after it.
    EXPECT_TRUE(waitUntil([&] { return !bomb || duck().object().position().x > 3.4f; }, 3));
    player.release(Key::right);
    EXPECT_TRUE(waitUntil([&] { return !bomb; }, 3));
    wait(1);
    EXPECT_FALSE(duck().dead);
    EXPECT_FALSE(ended());
    EXPECT_FALSE(Time::paused());
}

TEST_F(SwampDefenceTest, ASpentBombAboveTheWaterBlowsUpTheDuckFromAfar) {
    beginQuiet();
    bombAt(4, 0.3f);
    wait(0.4f);
    EXPECT_TRUE(Time::paused());
    EXPECT_TRUE(duckHurt());
    EXPECT_TRUE(waitUntil(ended, 1));
}

TEST_F(SwampDefenceTest, ABombThatSinksInTimeDoesNoHarm) {
    beginQuiet();
    Object& bomb = instantiate(dropper().bomb, {6, -3.5f, 3});
    // Sinking at 4 units a second, the bomb is about 0.8 lower, near y = -4.3, when its fuse is
    // spent.
    bomb.get<SwampDefenceBomb>().time = 0.2f;
    bomb.get<Rigidbody>().velocity = {0, -4};
    wait(1);
    EXPECT_FALSE(Time::paused());
    EXPECT_FALSE(duckHurt());
    EXPECT_FALSE(ended());
}

TEST_F(SwampDefenceTest, FallingInEndsTheRunWithoutAFreeze) {
    beginQuiet();
    player.hold(Key::left);
    EXPECT_TRUE(waitUntil([] { return duck().dead; }, 3));
    player.release(Key::left);
    EXPECT_FALSE(Time::paused());
    EXPECT_FALSE(duckHurt());
    EXPECT_TRUE(waitUntil(ended, 0.8f));
}

}  // namespace
}  // namespace mire
