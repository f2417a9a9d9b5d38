#include "engine/system/prefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/random.h"
#include "engine/system/system.h"
#include "support/engine_test.h"

namespace mire {
namespace {

namespace fs = std::filesystem;

struct Store : EngineTest {
    fs::path file(const char* name) const { return fs::path(dataDir.path()) / name; }
    void restart() { Prefs::open(dataDir.path()); }
    void saveCoins(int coins) {
        Prefs::setInt("coins", coins);
        step();
    }
};

TEST_F(Store, ValuesKeepTheirTypeAcrossARestart) {
    Prefs::setString("name", "Ærø \"\n\xff");
    Prefs::setFloat("xp", 2040);
    Prefs::setFloat("hue", 0.1f);
    Prefs::setFloat("broken", NAN);
    const std::string device = System::deviceIdentifier();
    saveCoins(-7);
    restart();

    EXPECT_EQ(Prefs::getString("name"), "Ærø \"\n\uFFFD");
    EXPECT_EQ(Prefs::getFloat("xp"), 2040);
    EXPECT_EQ(Prefs::getFloat("hue"), 0.1f);
    EXPECT_EQ(Prefs::getInt("coins"), -7);
    EXPECT_EQ(Prefs::getInt("xp", 5), 5);
    EXPECT_EQ(Prefs::getFloat("broken", 5), 5);
    EXPECT_EQ(System::deviceIdentifier(), device);
}

TEST_F(Store, ADamagedFileIsKeptAsideAndThePreviousOneIsUsed) {
    saveCoins(1);
    int damages = 0;
    for (const std::string damage : {"{\"coins\": 2", "", "[]"}) {
        saveCoins(2);
        std::ofstream(file("store.json")) << damage;
        restart();
        EXPECT_EQ(Prefs::getInt("coins"), 1);

        saveCoins(3);
        saveCoins(1);
        EXPECT_EQ(fs::file_size(file("store.json").string() + ".damaged-" + std::to_string(++damages)), damage.size());
    }
}

TEST_F(Store, AFailedWriteLosesNothingAndIsTriedAgainAtTheNextChange) {
    saveCoins(1);
    fs::create_directory(file("store.new"));
    saveCoins(2);
    expectError("could not be saved");
    step(10);
    EXPECT_TRUE(Log::takeErrors().empty());

    fs::remove(file("store.new"));
    Prefs::setInt("hatId", 4);
    step();
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 2);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeStoreNoOlderThanTheLastFinishedOne) {
    for (int round = 0; round < 100; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t writer = fork();
        for (int n = Prefs::getInt("coins") + 1; writer == 0; ++n) {
            Prefs::setInt("coins", n);
            Prefs::setString("check", std::string(5000, 'x') + std::to_string(n));
            Prefs::flush();
            if (write(finished[1], &n, sizeof n) < 0) _exit(1);
        }
        close(finished[1]);
        int last = 0;
        ASSERT_GT(read(finished[0], &last, sizeof last), 0);
        usleep(Random::integer(0, 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finished[0], &last, sizeof last) > 0) continue;
        close(finished[0]);

        restart();
        ASSERT_GE(Prefs::getInt("coins"), last);
        ASSERT_EQ(Prefs::getString("check"), std::string(5000, 'x') + std::to_string(Prefs::getInt("coins")));
    }
    EXPECT_FALSE(Log::contains("damaged"));
}

}  // namespace
}  // namespace mire
