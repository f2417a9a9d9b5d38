/*
 * Checks the XP arithmetic, the caps on training, the batching of displayed gains, and the names
 * and score slots of training games. The Training cases set static fields of OverworldGlobals and
 * Levels, call IncreaseXP and read the result back. The last case turns one number into a world
 * and a skill, and follows both through the scene name to a score slot.
 */
#include "core/levels.h"

#include <gmock/gmock.h>

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "core/training_game.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using Levels::Skills;

struct Training : EngineTest {};

TEST(Levels, TakeAHundredXPAndFromLevelOneHundredAThousand) {
    // Below 10000 a level takes 100 XP, from there on 1000: 909900 gives 100 + 899900 / 1000, cut
    // down to 999.
    const std::pair<float, int> cases[] = {{99.9f, 0},   {100, 1},     {9999.99f, 99},
                                           {10999, 100}, {11000, 101}, {909900, 999}};
    for (const auto& [xp, level] : cases) EXPECT_EQ(Levels::XPToLevel(xp), level) << xp;
    EXPECT_EQ(Levels::XPToProgress(250), 0.5f);
    EXPECT_EQ(Levels::XPToProgress(10250), 0.25f);
    EXPECT_EQ(Levels::XPToProgress(10000), 0.f);
}

TEST_F(Training, TheLastGainMayPassTheCapAndASmallOvershootIsTakenBack) {
    // The cap on the FARM is 2000: 1990 + 50 gives 2040, and the next gain sets that back to 2000,
    // while 2150 is far enough past the cap to be left alone.
    const struct {
        Worlds world;
        bool grandDojo;
        float before, afterOne, afterTwo;
    } cases[] = {
        {Worlds::FARM, false, 1990, 2040, 2000},   {Worlds::FARM, false, 2150, 2150, 2150},
        {Worlds::DESERT, false, 8000, 8000, 8000}, {Worlds::CITY, false, 9990, 10040, 10000},
        {Worlds::FARM, true, 20000, 20050, 20100},
    };
    for (const auto& row : cases) {
        OverworldGlobals::currentWorld = row.world;
        OverworldGlobals::grandDojo = row.grandDojo;
        Levels::specialXP = row.before;
        Levels::IncreaseXP(Skills::special, 50);
        EXPECT_EQ(Levels::specialXP, row.afterOne);
        Levels::IncreaseXP(Skills::special, 50);
        EXPECT_EQ(Levels::specialXP, row.afterTwo);
    }
}

TEST_F(Training, GainsAreShownInBatchesAtMostOnceASecond) {
    struct Bar : Component, Levels::GainDisplay {
        std::vector<int> shown;
        void showGain(int xp) override { shown.push_back(xp); }
    };
    const Bar& bar = scene().add("bar").attach<Bar>();
    // By the second gain 1.1 s have passed, so 5 + 7 is shown as 12. The loss of 3 takes nothing
    // off the next batch, 3.4 is shown as 3, and the last 2.2 comes too soon to be shown.
    const std::pair<float, float> waitsAndGains[] = {{0.5f, 5}, {0.6f, 7}, {0.5f, -3}, {0.6f, 3.4f}, {0.1f, 2.2f}};
    for (const auto& [seconds, xp] : waitsAndGains) {
        wait(seconds);
        Levels::IncreaseXP(Skills::power, xp);
    }
    EXPECT_THAT(bar.shown, testing::ElementsAre(12, 3));
}

TEST(TrainingGame, EverySceneNameLeadsBackToItsGameAndItsOwnHighScore) {
    for (int entry = 0; entry < 25; ++entry) {
        const TrainingGame game{static_cast<Worlds>(entry / 5), static_cast<Skills>(entry % 5)};
        EXPECT_EQ(TrainingGame::worldIn(game.sceneName()), game.world);
        EXPECT_EQ(TrainingGame::skillIn(game.sceneName()), game.skill);
        Highscores::SetHighScore(game.sceneName(), entry + 1);
        EXPECT_EQ(Highscores::highscores[entry], entry + 1);
    }
    EXPECT_EQ(Highscores::GetHighScore("RadiZozider"), 3);
    EXPECT_EQ(Highscores::GetHighScore("FARMSPEED"), 2);
    EXPECT_EQ(Highscores::GetHighScore("City"), 3);
    // Row 5 lies past the five worlds and reads as zero.
    EXPECT_EQ(Highscores::GetHighScore(5, 0), 0);
}

}  // namespace
}  // namespace mire
