/*
 * Follows what happens after a fight: prizes, progress, the mallard's run, tournaments, the ending
 * and the request for a rating. A test sets the prize and the chosen NPC in globals, starts a
 * battle from a button or the tournament desk, plays it with the bot and then reads inventory,
 * coins and progress back in the overworld. Prizes are checked only after that return, since the
 * overworld holds the prize checker. Runs of several battles need one call of fight for each
 * round.
 */
#include <cstdlib>

#include "battle/battle_test.h"
#include "battle/entry/tournament_desk.h"
#include "battle/rewards/ko.h"
#include "battle/rewards/rating_prompt.h"
#include "battle/scenes/crowd.h"

namespace mire {
namespace {

using Inventory::Types;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
namespace Globals = OverworldGlobals;

class RewardsTest : public BattleTest {
protected:
    static constexpr int kNpc = 7, kMallardNpc = 32, kMallardOutfit = 14;

    /// Beats anybody in a blow or two, and takes next to no damage.
    static void beInvincible() {
        setPlayer(100, kLaser);
        // Must follow setPlayer, which sets all five skills to 100 * 100 = 10000 and would undo
        // these two.
        Levels::powerXP = Levels::defenceXP = 900000;
    }

    void challenge(int npc, float level, const char* button = "challenge") {
        // The NPC and the opponent have to be in place before the click, which sets off the
        // battle.
        Globals::selectedNPCBattle = npc;
        setOpponent(level, kMallet);
        click(button);
    }

    void returnToOverworld() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(until("Overworld"));
        wait(0.5f);
    }

    void visitDesk(Worlds world, int coins) {
        Globals::currentWorld = world;
        PlayerInfo::coins = coins;
        open("Tournament");
        wait(1);
    }

    // Sets the coins to 100 at the desk, so sums made afterwards start from there, less the fee.
    void winTournament(Worlds world) {
        beInvincible();
        visitDesk(world, 100);
        click("enter");
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(Globals::tournamentProgress.front(), 0);
            ASSERT_TRUE(fight());
        }
    }
};

TEST_F(RewardsTest, AWonChallengePaysItsItemAndKeepsAHigherLevelOwned) {
    beInvincible();
    // The hat is owned at level 4 and won at level 2. The win must neither add a second hat nor
    // lower the first, so the size is taken after this grant.
    Inventory::grant(2, Types::HAT, 4);
    Globals::currentPrize = Items::getArmour(2, Types::HAT);
    Globals::currentPrizeLevel = 2;
    const std::size_t owned = Inventory::inventory.size();
    challenge(kNpc, 5);
    ASSERT_TRUE(fight());
    returnToOverworld();

    EXPECT_EQ(Globals::NPCprogress[kNpc], 1);
    EXPECT_EQ(Inventory::inventory.size(), owned);
    EXPECT_EQ(Inventory::GetByTypeAndID(Types::HAT, 2)->level, 4);
    EXPECT_THAT(texts(), Contains(Globals::currentPrize->name));
}

TEST_F(RewardsTest, ALossPaysNothingAndAWinWithoutAnNpcTouchesNoProgress) {
    Globals::currentCoinPrize = 25;
    setPlayer(1, kMallet);
    challenge(kNpc, 60);
    ASSERT_FALSE(fight());
    returnToOverworld();
    EXPECT_EQ(PlayerInfo::coins, 0);

    beInvincible();
    // The coin prize set above survives the loss and is paid now. With no NPC chosen, no entry of
    // the progress may change.
    challenge(Globals::kNoNPC, 5);
    ASSERT_TRUE(fight());
    returnToOverworld();
    EXPECT_EQ(PlayerInfo::coins, 25);
    EXPECT_THAT(texts(), Contains("25 coins"));
    EXPECT_THAT(Globals::NPCprogress, Each(0));
}

TEST_F(RewardsTest, TheMallardsRunPaysOnlyAtItsEnd) {
    beInvincible();
    Globals::currentCoinPrize = 25;
    challenge(kMallardNpc, 0, "mallard");
    for (std::size_t round = 0; round < mallardRun().size(); ++round) {
        // Checked before each round, so progress can only come from the last win.
        EXPECT_EQ(Globals::NPCprogress[kMallardNpc], 0);
        ASSERT_TRUE(fight());
    }
    returnToOverworld();
    EXPECT_EQ(Globals::NPCprogress[kMallardNpc], 1);
    // The 25 coins set as the prize are not paid: the run's reward is the outfit.
    EXPECT_EQ(PlayerInfo::coins, 0);
    EXPECT_TRUE(Inventory::Contains(kMallardOutfit, Types::COSTUME));
    EXPECT_THAT(texts(), Contains(Inventory::GetByTypeAndID(Types::HAT, kMallardOutfit)->name));
}

TEST_F(RewardsTest, QuittingEndsARun) {
    challenge(kMallardNpc, 0, "mallard");
    ASSERT_TRUE(until("Battle"));
    click("fight");
    wait(1);
    click("quit");
    returnToOverworld();
    EXPECT_TRUE(Battle::battleQueue.empty());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(RewardsTest, ATournamentAfterALostMallardRunPaysOnlyItsOwnPrize) {
    setPlayer(1, kMallet);
    challenge(kMallardNpc, 0, "mallard");
    ASSERT_FALSE(fight());
    returnToOverworld();
    EXPECT_TRUE(Battle::battleQueue.empty());

    winTournament(Worlds::DESERT);
    returnToOverworld();
    const int prize = allTournaments()[2].coinPrize;
    // A won tournament stores its place counted from one: the desert's is at index 2 and gets 3.
    EXPECT_THAT(Globals::tournamentProgress, ElementsAre(0, 0, 3, 0, 0));
    // Starts from 100, pays the desert's fee of 20 and gains the prize once; anything left of the
    // mallard's run would show here or below.
    EXPECT_EQ(PlayerInfo::coins, 100 - 20 + prize);
    EXPECT_THAT(texts(), Contains(std::to_string(prize) + " coins"));
    EXPECT_FALSE(Inventory::Contains(kMallardOutfit, Types::HAT));
    EXPECT_THAT(Globals::NPCprogress, Each(0));
}

TEST_F(RewardsTest, OnlyTheFirstCityWinLeadsThroughTheEnding) {
    PlayerInfo::name = "Pip";
    winTournament(Worlds::CITY);
    ASSERT_TRUE(until("EndCutscene"));
    EXPECT_TRUE(Inventory::Contains(kCrownHatId, Types::HAT));
    for (const std::string& text :
         {std::string("Three cheers for Pip!"), Translator::GetTranslation(Word::endCutscene2),
          Translator::GetTranslation(Word::endCutscene3)}) {
        EXPECT_TRUE(waitUntil([&] { return testing::Value(texts(), Contains(text)); }, 8)) << text;
    }
    wait(2);
    click("next");
    returnToOverworld();

    winTournament(Worlds::CITY);
    // Nobody clicks "next" this time, so the way back must not pass through the ending again.
    returnToOverworld();
}

TEST_F(RewardsTest, TheCrowdFirstJumpsAfterTwoSecondsAndThenEveryThirdToFourFifths) {
    open("EndCutscene");
    const EndCutsceneCrowdJump& crowd = *scene().find<EndCutsceneCrowdJump>();
    ASSERT_FALSE(crowd.crowdMembers.empty());
    std::vector<int> jumpFrames;
    float last = 0;
    // Six seconds at 60 frames each. The first jump comes at 2 seconds and later ones at most 0.8
    // apart, which leaves room for the five needed below.
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        step();
        const float i = crowd.crowdMembers.front().i;
        // The member's i grows from frame to frame and falls back at a jump, so a drop marks the
        // frame of the jump.
        if (i < last) jumpFrames.push_back(frame);
        last = i;
    }
    ASSERT_GE(jumpFrames.size(), 5u);
    EXPECT_NEAR(jumpFrames[0], 2 * 60, 1);
    for (std::size_t n = 1; n < jumpFrames.size(); ++n) {
        // Between 18 and 49 frames; the extra one allows for a wait that ends between two frames.
        EXPECT_THAT(jumpFrames[n] - jumpFrames[n - 1],
                    testing::AllOf(testing::Ge(0.3f * 60), testing::Le(0.8f * 60 + 1)));
    }
}

TEST_F(RewardsTest, TheDeskTakesNoFeeWithoutAFight) {
    const struct {
        Worlds world;
        int coins, level;
        Word answer;
    } refusals[] = {{Worlds::FOREST, 9, 22, Word::payForTournament},
                    {Worlds::FOREST, 10, 21, Word::tooWeakForTournament},
                    {Worlds::FARM, 50, 22, Word::tournamentDescription}};
    for (const auto& [world, coins, level, answer] : refusals) {
        setPlayer(level, kMallet);
        visitDesk(world, coins);
        click("enter");
        wait(0.5f);
        EXPECT_THAT(texts(), Contains(Translator::GetTranslation(answer)));
        EXPECT_EQ(PlayerInfo::coins, coins);
        EXPECT_FALSE(Transition::currentlyTransitioning);
    }

    visitDesk(Worlds::FOREST, 25);
    const Ref<ClickToEnterTournament> desk = scene().find<ClickToEnterTournament>();
    // The last refusal left the duck at level 22, strong enough to enter. Two presses must take
    // the fee once: 25 - 10 = 15, not 5.
    desk->onMouseDown();
    desk->onMouseDown();
    EXPECT_EQ(PlayerInfo::coins, 15);
    ASSERT_TRUE(until("Battle"));
    click("fight");
    wait(1);
    EXPECT_THAT(texts(), Contains("Round 1"));
}

TEST_F(RewardsTest, AChampionWithoutTheCrownIsGivenIt) {
    // The last entry at 5 marks the city tournament as won, though no crown was given. Opening the
    // overworld has to make up for it.
    Globals::tournamentProgress.back() = 5;
    open("Overworld");
    EXPECT_TRUE(Inventory::Contains(kCrownHatId, Types::HAT));
}

TEST_F(RewardsTest, ARatingIsAskedForOnceAndOnlyWithAStoreLink) {
    const auto asksOnArrival = [this] {
        open("Overworld");
        wait(0.5f);
        return testing::Value(clickable(), Contains("rate"));
    };
    setPlayer(12, kMallet);
    Globals::NPCprogress[1] = 1;
    // Level and progress already suffice, so the missing setting alone holds the question back;
    // the next arrival differs only in having it.
    unsetenv(RatingPrompt::kStoreLinkSetting);
    EXPECT_FALSE(asksOnArrival());

    setenv(RatingPrompt::kStoreLinkSetting, "https://store.example/mirelund", 1);
    ASSERT_TRUE(asksOnArrival());
    click("rate");
    EXPECT_TRUE(Log::contains("https://store.example/mirelund"));
    EXPECT_EQ(Time::timeScale, 1);
    // The link is still set, so it is the earlier answer that keeps the question from coming
    // again.
    EXPECT_FALSE(asksOnArrival());
}

}  // namespace
}  // namespace mire
