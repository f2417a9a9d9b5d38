/*
 * Checks that saved values survive restarts, damaged files, full disks, planted links, unreadable
 * folders and kills. Most tests change a value, let a step or a flush write it, spoil something on
 * disk, and open the store again to see what is read back. The store is shared state of the
 * process, so tests that need another user or a sudden death run that part in a forked child,
 * whose changes in memory do not reach the parent.
 */
#include "engine/system/prefs.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/random.h"
#include "engine/system/system.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace mire {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string contentsOf(const fs::path& file) {
    std::stringstream text;
    // A missing file and an empty one both give an empty string.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Every name in the folder, with what a file of that name holds.
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        found[entry.path().filename()] = entry.is_regular_file() ? contentsOf(entry.path()) : "(folder)";
    }
    return found;
}

/// Runs `check` in a child process, as a user for whom permissions count even where the tests run as root. True if
/// it returned true.
bool asAnotherUser(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since a process that has given up root may no longer change it.
        // Exit code 2 makes a failed switch count as false.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        // _exit skips the exit handlers and buffered output inherited from the test process, which
        // would otherwise run or print twice.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as false too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Whether opening the store in `folder` stops with the reason. A value is set and saved all the same.
bool refusesUnreadable(const fs::path& folder) {
    bool refused = false;
    try {
        Prefs::open(folder);
    } catch (const std::runtime_error& refusal) {
        // Another runtime error leaves this false, so a refusal counts only with the expected
        // reason.
        refused = std::string(refusal.what()).find("cannot be read") != std::string::npos;
    }
    Prefs::setInt("coins", 0);
    Prefs::flush();
    Prefs::close();
    return refused;
}

struct Store : EngineTest {
    fs::path file(const char* name) const { return fs::path(dataDir.path()) / name; }
    void restart() { Prefs::open(dataDir.path()); }
    void saveCoins(int coins) {
        Prefs::setInt("coins", coins);
        // The step is when a changed store is written; the value alone would stay in memory.
        step();
    }
};

TEST_F(Store, ValuesKeepTheirTypeAcrossARestart) {
    Prefs::setString("name", "Ærø \"\n\xff");
    Prefs::setFloat("xp", 2040);
    Prefs::setFloat("hue", 0.1f);
    Prefs::setFloat("broken", NAN);
    const std::string device = System::deviceIdentifier();
    // Saved last, so that its one step writes the values set above as well.
    saveCoins(-7);
    restart();

    // The stray byte 0xff is no valid UTF-8 and comes back as the replacement character; the quote
    // and the line break survive.
    EXPECT_EQ(Prefs::getString("name"), "Ærø \"\n\uFFFD");
    EXPECT_EQ(Prefs::getFloat("xp"), 2040);
    EXPECT_EQ(Prefs::getFloat("hue"), 0.1f);
    EXPECT_EQ(Prefs::getInt("coins"), -7);
    // A whole number saved as a float stays a float, so asking for an int gives the fallback. A
    // NaN is not kept either, and the next line gets its fallback.
    EXPECT_EQ(Prefs::getInt("xp", 5), 5);
    EXPECT_EQ(Prefs::getFloat("broken", 5), 5);
    EXPECT_EQ(System::deviceIdentifier(), device);
}

TEST_F(Store, ADamagedFileIsKeptAsideAndThePreviousOneIsUsed) {
    saveCoins(1);
    int damages = 0;
    // A file cut short, an empty one, and sound JSON that is not an object.
    for (const std::string damage : {"{\"coins\": 2", "", "[]"}) {
        // This save turns the file holding 1 into the previous one, which the restart must fall
        // back on.
        saveCoins(2);
        std::ofstream(file("store.json")) << damage;
        restart();
        EXPECT_EQ(Prefs::getInt("coins"), 1);

        saveCoins(3);
        // Leaves 1 in the current file for the next round. The 3 before it makes this a real
        // change, since the restart already gave 1.
        saveCoins(1);
        // Each damaged file gets the next number and outlives later saves, with sizes of 11, 0 and
        // 2 bytes.
        EXPECT_EQ(fs::file_size(file("store.json").string() + ".damaged-" + std::to_string(++damages)), damage.size());
    }
}

TEST_F(Store, AFailedWriteLosesNothingAndIsTriedAgainAtTheNextChange) {
    saveCoins(1);
    {
        const FullDisk full;
        saveCoins(2);
        expectError("could not be saved");
        EXPECT_TRUE(Prefs::failing());
        step(10);
        // Without a new change, further steps must not report the failure again.
        EXPECT_TRUE(Log::takeErrors().empty());
    }
    EXPECT_EQ(listing(dataDir.path()).size(), 1) << "the failed write left its file";
    // Free space alone does not clear the failure; it takes the next change.
    EXPECT_TRUE(Prefs::failing());

    // Another key is changed, yet the save must also bring the coins whose write failed.
    Prefs::setInt("hatId", 4);
    step();
    EXPECT_FALSE(Prefs::failing());
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 2);
}

// Whatever is planted where a write might go is left alone, and so is what it points to.
TEST_F(Store, AWriteGoesThroughNoPlantedLink) {
    const fs::path victim = file("victim");
    std::ofstream(victim) << "mine";
    fs::create_symlink(victim, file("store.new"));
    saveCoins(1);
    saveCoins(2);
    EXPECT_EQ(contentsOf(victim), "mine");

    // A write killed before its rename leaves its file, which the next start clears.
    fs::create_symlink(victim, file("store.new-Ab3dE9"));
    std::ofstream(file("store.new-x7Qp2Z")) << "{\"coins\": 9}";
    Prefs::close();
    restart();
    // The leftover holding 9 must not be taken for the store.
    EXPECT_EQ(Prefs::getInt("coins"), 2);
    EXPECT_FALSE(fs::is_symlink(file("store.new-Ab3dE9")));
    EXPECT_FALSE(fs::exists(file("store.new-x7Qp2Z")));
    EXPECT_EQ(contentsOf(victim), "mine");
}

// A store that is there but cannot be read is neither new nor damaged: the game stops with the reason, and writes
// nothing over it or beside it. Permissions are tried as another user, since they do not stop root.
TEST_F(Store, AStoreThatCannotBeReadIsLeftAsItIs) {
    saveCoins(1);
    // The second save creates the previous file, which the cases below copy.
    saveCoins(2);
    const fs::path saves = file("saves");
    // Others may pass through this folder to reach the one inside, but not list it.
    fs::permissions(dataDir.path(), fs::perms::owner_all | fs::perms::others_exec);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a folder in the store's place", [&] { fs::create_directory(saves / "store.json"); }},
        {"a store that may not be read", [&] { fs::permissions(saves / "store.json", fs::perms::none); }},
        {"a folder that may not be read", [&] { fs::permissions(saves, fs::perms::owner_all); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(saves);
        fs::create_directory(saves);
        // Open to everyone, so that in the first two cases no permission would hide an unwanted
        // write.
        fs::permissions(saves, fs::perms::all);
        // A good previous file is at hand, and the store must still refuse rather than fall back
        // on it as it does after damage.
        fs::copy_file(file("store.previous.json"), saves / "store.previous.json");
        if (std::string(name) != "a folder in the store's place")
            fs::copy_file(file("store.json"), saves / "store.json");
        spoil();
        // Taken after the spoiling, so that any difference comes from the child.
        const auto before = listing(saves);

        EXPECT_TRUE(asAnotherUser([&] { return refusesUnreadable(saves); }));
        EXPECT_EQ(listing(saves), before);
    }
    fs::permissions(saves, fs::perms::all);
}

TEST_F(Store, TheDefaultFolderHangsOnNoStartingFolder) {
    const std::string user = getpwuid(getuid())->pw_dir;
    struct Case {
        const char *home, *dataHome, *ownDir;
        std::string folder;
    };
    // The store's own variable wins, then an absolute XDG_DATA_HOME, then HOME, then the home in
    // the user database. Empty and relative values count as unset: with HOME empty and "./here" as
    // the data home, both are passed over and the user database decides.
    const Case cases[] = {
        {"/home/pip", nullptr, nullptr, "/home/pip/.local/share/mirelund"},
        {"/home/pip", "/data", nullptr, "/data/mirelund"},
        {"/home/pip", "rel", nullptr, "/home/pip/.local/share/mirelund"},
        {"/home/pip", "", nullptr, "/home/pip/.local/share/mirelund"},
        {nullptr, nullptr, nullptr, user + "/.local/share/mirelund"},
        {"", "./here", nullptr, user + "/.local/share/mirelund"},
        {nullptr, "/data", "/games/duck", "/games/duck"},
    };
    const auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const Case& each : cases) {
        put("HOME", each.home);
        put("XDG_DATA_HOME", each.dataHome);
        put("MIRELUND_DATA_DIR", each.ownDir);
        EXPECT_EQ(Prefs::defaultFolder(), each.folder)
            << "HOME=" << (each.home ? each.home : "(unset)")
            << " XDG_DATA_HOME=" << (each.dataHome ? each.dataHome : "(unset)");
    }
    put("HOME", user.c_str());
    put("XDG_DATA_HOME", nullptr);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeStoreNoOlderThanTheLastFinishedOne) {
    for (int round = 0; round < 100; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t writer = fork();
        // Only the child, for which fork returned 0, enters this loop, and it stays there until it
        // is killed. Counting goes on from the value that the last round left.
        for (int n = Prefs::getInt("coins") + 1; writer == 0; ++n) {
            Prefs::setInt("coins", n);
            // Carries the same number as the coins, so a file mixing two saves would show. The
            // padding makes each write longer.
            Prefs::setString("check", std::string(5000, 'x') + std::to_string(n));
            Prefs::flush();
            // Reported only after the flush returns, so a number in the pipe stands for a finished
            // save.
            if (write(finished[1], &n, sizeof n) < 0) _exit(1);
        }
        // With the parent's copy of this end open, the draining loop below would wait forever
        // instead of meeting the end of the pipe.
        close(finished[1]);
        int last = 0;
        // Waits for the first finished save, so the kill never comes before there is one.
        ASSERT_GT(read(finished[0], &last, sizeof last), 0);
        usleep(Random::integer(0, 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finished[0], &last, sizeof last) > 0) continue;
        close(finished[0]);

        restart();
        // May exceed the last report, as the kill can fall between a save and its report.
        ASSERT_GE(Prefs::getInt("coins"), last);
        ASSERT_EQ(Prefs::getString("check"), std::string(5000, 'x') + std::to_string(Prefs::getInt("coins")));
    }
    EXPECT_FALSE(Log::contains("damaged"));
}

}  // namespace
}  // namespace mire
