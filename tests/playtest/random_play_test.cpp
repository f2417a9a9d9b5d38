// Four minutes of random input across the whole game, from the title screen on, in which nothing may log an error.
#include <gmock/gmock.h>

#include "engine/random.h"
#include "support/game_test.h"

namespace mire {
namespace {

struct RandomPlay : GameTest, testing::WithParamInterface<int> {};

TEST_P(RandomPlay, LogsNoError) {
    Random::seed(GetParam());
    run("scene TitleScreen\nmonkey 240");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

}  // namespace
}  // namespace mire
