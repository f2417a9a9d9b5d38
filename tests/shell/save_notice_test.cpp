#include "shell/save_notice.h"

#include <algorithm>

#include "engine/system/prefs.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

class SaveNoticeTest : public GameTest {
protected:
    static bool noticeShown() { return std::ranges::count(texts(), Translator::GetTranslation("saveFailedTitle")) > 0; }
    void save(int xp) { run("set speedXP " + std::to_string(xp)); }
    /// How many times the notice comes up over these frames.
    int showings(int frames) {
        int count = 0;
        for (bool before = noticeShown(); frames > 0; --frames) {
            step();
            count += noticeShown() && !before;
            before = noticeShown();
        }
        return count;
    }
};

// A save a second fails for half a minute, over a change of scene and a paused game: the player is told once. After a
// save that works, the next failure is told again.
TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceWhileItLastsOverAnyScene) {
    open("Overworld");
    int shown = 0;
    {
        const FullDisk full;
        for (int second = 1; second <= 30; ++second) {
            save(second);
            if (second == 4) {
                open("FarmSpeed");
                EXPECT_TRUE(noticeShown());
            }
            shown += showings(60);
        }
        expectError("could not be saved");
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(noticeShown());

    save(100);
    EXPECT_EQ(showings(60), 0);
    EXPECT_FALSE(Prefs::failing());
    {
        const FullDisk full;
        save(101);
        EXPECT_EQ(showings(60), 1);
        expectError("could not be saved");
    }
}

}  // namespace
}  // namespace mire
