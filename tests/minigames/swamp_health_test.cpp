/*
 * Checks the swamp run: pay for new ground, jumping, the choice and joining of ground blocks, and
 * the two step ending after a deadly touch. The running tests begin a run and hold keys, while the
 * block tests only open the card and call the ground system directly. Those rewrite its table,
 * coin rate or template list first, then compare its running totals with the blocks it laid.
 */
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"

#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_health/ground_system.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class SwampHealthTest : public MiniGameTest {
protected:
    SwampHealthTest() : MiniGameTest("SwampHealth") {}

    static SwampHealthDuckControl& duck() { return *scene().find<SwampHealthDuckControl>(); }
    static GroundSystem& ground() { return Camera::main().object().get<GroundSystem>(); }

    /// A flat block of that width whose exit door is `rise` above its enter door, with `coins` coins on it.
    static Template flatBlock(float width, float rise, int coins) {
        // Captures by value, because the builder runs after this function has returned. A width of
        // 4 and a rise of 1 put the doors at (-2, 0.5) and (2, 1.5).
        return {"flat", [=](Object& block) {
                    auto& design = block.attach<DesignBlock>();
                    design.width = width;
                    design.enter = block.add("enter", {-width / 2, 0.5f});
                    design.exit = block.add("exit", {width / 2, 0.5f + rise});
                    // The coins may all lie on one spot, since the tests only count them.
                    for (int i = 0; i < coins; ++i) instantiate(coinTemplate(), block, {0, 1}).name = "coin";
                }};
    }
};

TEST_F(SwampHealthTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 5}); }

TEST_F(SwampHealthTest, OnlyGroundRunForTheFirstTimePays) {
    begin();
    wait(1);
    EXPECT_EQ(gainedXP(), 0) << "paid for ground that was never run";

    const float start = duck().object().position().x;
    player.hold(Key::right);
    wait(0.6f);
    player.release(Key::right);
    wait(0.3f);
    // Read after the pause that follows the release, so that any slide after the key is let go is
    // counted as well.
    const float furthest = duck().object().position().x;
    EXPECT_GT(furthest - start, 2);
    EXPECT_NEAR(gainedXP(), 2 * (furthest - start), 0.01f);

    player.hold(Key::left);
    wait(0.3f);
    player.release(Key::left);
    wait(0.3f);
    EXPECT_NEAR(gainedXP(), 2 * (furthest - start), 0.01f);
    player.hold(Key::right);
    wait(0.6f);
    player.release(Key::right);
    wait(0.3f);
    // The second run right crosses old ground before it breaks new. The total must still be 2 for
    // each unit between the start and the furthest point, with nothing paid twice.
    EXPECT_NEAR(gainedXP(), 2 * (duck().object().position().x - start), 0.01f);
}

TEST_F(SwampHealthTest, AJumpNeedsGroundUnderfoot) {
    begin();
    wait(0.5f);
    const Ref<Rigidbody> body = duck().object().get<Rigidbody>();
    pressKey(Key::up);
    wait(0.1f);
    EXPECT_GT(body->velocity.y, 5);
    wait(0.05f);
    // Taken just before the second press: a new jump would raise the speed, while gravity alone
    // lowers it.
    const float rising = body->velocity.y;
    pressKey(Key::up);
    EXPECT_LT(body->velocity.y, rising) << "jumped again in the air";
    // The speed also passes through zero at the top of the jump, so being grounded is asked for as
    // well.
    EXPECT_TRUE(waitUntil([&] { return duck().grounded() && std::abs(body->velocity.y) < 0.01f; }, 2));

    duck().canJump = false;
    pressKey(Key::up);
    wait(0.1f);
    EXPECT_LT(std::abs(body->velocity.y), 0.01f);
}

TEST_F(SwampHealthTest, TheTableChoosesTheNextBlock) {
    openCard();
    GroundSystem& system = ground();
    const int templates = static_cast<int>(system.groundlist.size());
    // Each row holds up to and including its difficulty: 5 takes the first row, 5.5 the second.
    // The list counts from 1 and the answer from 0, so "2" gives 1. Spaces are ignored, and the
    // "x" adds no choice: difficulty 12 gives only 3. Beyond the last row, 25 gives 4 or 1.
    system.difficultlist = {{5, "2"}, {10, " 3 "}, {20, "4, x"}};
    struct Case {
        float difficulty;
        std::vector<int> allowed;
    };
    for (const auto& [difficulty, allowed] :
         std::vector<Case>{{5, {1}}, {5.5f, {2}}, {10, {2}}, {12, {3}}, {25, {4, 1}}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        for (int i = 0; i < 20; ++i) {
            system.difficult = difficulty;
            EXPECT_THAT(allowed, testing::Contains(system.chooseBlock()));
        }
    }

    // With this table the pick may be any template except the first, so 0 must not come up.
    system.difficultlist = {{-1, "0"}};
    for (int i = 0; i < 50; ++i) {
        const int id = system.chooseBlock();
        EXPECT_TRUE(id >= 1 && id < templates) << id;
    }
}

TEST_F(SwampHealthTest, BlocksJoinAtTheirDoorsAndThinTheirCoins) {
    openCard();
    GroundSystem& system = ground();
    // Read before the block is added, so it is the index that the new block will get.
    const int id = static_cast<int>(system.groundlist.size());
    system.groundlist.push_back(flatBlock(4, 1, 6));
    system.coinrate = 100;

    const float left = system.enterpos, height = system.y_deltapos, difficulty = system.difficult;
    system.addblock(id);
    system.addblock(id);
    wait(0.1f);
    std::vector<Ref<DesignBlock>> laid = scene().findAll<DesignBlock>();
    const Object& second = laid.back()->object();
    const Object& first = laid[laid.size() - 2]->object();
    // Neighbours overlap by 0.025, so a block of width 4 takes up 3.975 and its centre lies 1.9875
    // beyond the old edge.
    EXPECT_NEAR(first.position().x, left + (4 - 0.025f) / 2, 1e-4f);
    EXPECT_NEAR(second.position().x - first.position().x, 4 - 0.025f, 1e-4f);
    EXPECT_NEAR(first.child("enter").position().y, height, 1e-4f);
    // The first exit lies 1 above its enter, so the second block starts 1 higher and the total has
    // risen by 2 after both.
    EXPECT_NEAR(second.child("enter").position().y, height + 1, 1e-4f);
    EXPECT_NEAR(system.y_deltapos, height + 2, 1e-4f);
    EXPECT_EQ(system.difficult, difficulty + 2);
    EXPECT_EQ(second.name, DesignBlock::kLaid);
    // Two doors and all six coins.
    EXPECT_EQ(second.childCount(), 2 + 6) << "a coin went at a rate of 100";

    system.coinrate = 1;
    system.addblock(id);
    wait(0.1f);
    // At a rate of 1 the coins are gone and just the doors remain.
    EXPECT_EQ(scene().findAll<DesignBlock>().back()->object().childCount(), 2);
}

TEST_F(SwampHealthTest, APodAndTheWaterEndTheRun) {
    begin();
    wait(0.5f);
    Object& pod = scene().add("pod", duck().object().position() + Vec3{2, 0, 0}).tagged("Drop");
    pod.with<CircleCollider>(0.3f, kTrigger).attach<droppoint>().droptime = 100;
    player.hold(Key::right);
    EXPECT_TRUE(waitUntil([&] { return duck().dead; }, 2));
    player.release(Key::right);
    wait(0.1f);
    EXPECT_FALSE(scene().findNamed("pod")) << "the pod outlived its contact";
    // Death and the end are two steps: the duck is dead at once, but the run goes on for a moment
    // before it closes.
    EXPECT_FALSE(ended());
    EXPECT_TRUE(waitUntil(ended, 1.2f));
}

}  // namespace
}  // namespace mire
