// What the game holds does not grow as the player goes from scene to scene.
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/scene.h"
#include "support/game_test.h"

namespace mire {
namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST_F(GameTest, MemoryStaysFlatOverFiveHundredSceneChanges) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker keeps freed memory aside on purpose";
#endif
    std::vector<std::string> names = Scenes::names();
    std::erase(names, std::string("Startup"));
    // The same scene at the start of each round of them all: the first round fills the caches, and what is held
    // beyond that at the start of later rounds is what leaks.
    constexpr int kChanges = 500;
    std::vector<double> atRoundStart;
    for (int change = 0; change < kChanges; ++change) {
        open(names[change % names.size()]);
        run("wait 0.1");
        if (change % names.size() == 0) atRoundStart.push_back(residentMegabytes());
    }
    ASSERT_GE(atRoundStart.size(), 5u);
    EXPECT_LT(atRoundStart.back() - atRoundStart[1], 4.0) << "from " << atRoundStart[1] << " MB";
}

}  // namespace
}  // namespace mire
