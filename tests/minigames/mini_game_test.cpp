/*
 * Opens a mini-game at a chosen difficulty, lets the bot play it and compares the XP, the coin
 * counter, the purse and the end box's text. Each seed gets a complete run of its own, while the
 * coin minimum is applied to the change in the purse over all three.
 */
#include "mini_game_test.h"

#include <gmock/gmock.h>

#include "core/player_info.h"
#include "engine/random.h"
#include "playtest/band.h"
#include "training/training_frame.h"

namespace mire {
namespace {

float otherSkillsXP() {
    float sum = 0;
    for (const Levels::Skills skill : Levels::kSkills) sum += skill == MiniGame::skill() ? 0 : Levels::GetXP(skill);
    return sum;
}

}  // namespace

void MiniGameTest::openCard(float progress) { openInBand(*playtest, sceneName_, progress); }

void MiniGameTest::begin(float progress) {
    openCard(progress);
    pressKey(Key::space);
}

float MiniGameTest::gainedXP() const { return Levels::GetXP(MiniGame::skill()) - Levels::xpAtStartOfMiniGame; }

void MiniGameTest::expectBotRuns(const Least& least) {
    const int purse = PlayerInfo::coins;
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random::seed(seed);
        expectBotRun(least);
    }
    EXPECT_GE(PlayerInfo::coins - purse, least.coins);
}

void MiniGameTest::expectBotRun(const Least& least) {
    const int purse = PlayerInfo::coins;
    openCard();
    // Read once the card is up, because the sum leaves out the current mini-game's skill and must
    // leave out the same one at both readings.
    const float otherXP = otherSkillsXP();
    wait(0.2f);
    EXPECT_EQ(Time::sceneTime(), 0) << "The game ran under its card";

    runBot(kLongestRunSeconds);
    // A failure here leaves this run alone, and the caller still goes on to the next seed.
    ASSERT_TRUE(ended()) << "The game never grew too hard for the bot";
    EXPECT_GE(Time::sceneTime(), least.seconds);
    EXPECT_GE(gainedXP(), least.xp);
    EXPECT_EQ(otherSkillsXP(), otherXP);

    wait(0.5f);
    const int coins = CoinGUI::inScene().coins;
    EXPECT_EQ(PlayerInfo::coins - purse, coins);
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith(fmt::format("You collected {} coin", coins))));
}

void MiniGameTest::expectEndsUnplayed(float withinSeconds) {
    begin();
    EXPECT_TRUE(waitUntil(ended, withinSeconds));
}

}  // namespace mire
