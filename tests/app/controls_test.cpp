// What the README's controls table tells a player about keys and gamepads, tried on the real scenes.
#include <gmock/gmock.h>

#include "core/overworld_globals.h"
#include "engine/input/feed.h"
#include "engine/time.h"
#include "support/game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using testing::Contains;

class ControlsTest : public GameTest {
protected:
    // Sends press and release with no frame between them, so the game has to notice a button that
    // is already up again by its next step.
    static void tapPad(PadButton button) {
        InputFeed::padButton(button, true);
        InputFeed::padButton(button, false);
    }
};

TEST_F(ControlsTest, KeysAndAGamepadLeaveTheDuckStandingWhereAClickWalksIt) {
    open("Overworld");
    run("wait 1");
    const Vec2 start = OverworldGlobals::duckPosition;
    InputFeed::key(Key::right, true);
    InputFeed::key(Key::d, true);
    InputFeed::padStick({1, 0});
    InputFeed::padButton(PadButton::right, true);
    tapPad(PadButton::a);
    run("wait 2");
    EXPECT_EQ(OverworldGlobals::duckPosition, start);

    // The keys, stick and button above are still held; letting go of them leaves the click as the
    // only input. That the duck now moves shows that it was free to walk before, too.
    InputFeed::releaseAll();
    run("pointer down 0.35 0.55\npointer up 0.35 0.55\nwait 2");
    EXPECT_NE(OverworldGlobals::duckPosition, start);
}

TEST_F(ControlsTest, AGamepadButtonStartsAMiniGameAndAnswersTheBattleRing) {
    open("FarmSpecial");
    run("wait 1.5");
    ASSERT_EQ(Time::timeScale, 0) << "the opening card holds the game";
    tapPad(PadButton::a);
    run("wait 0.5");
    EXPECT_EQ(Time::timeScale, 1);

    // Set before the scene opens, so that the battle starts with them.
    run("set inventoryString 1,0,1\nset weaponId 1");
    open("Battle");
    run("wait 1.5\nkey press space\nwait 1");
    ASSERT_EQ(Time::timeScale, 1) << "Space starts the fight";
    // Waits at most 200 × 0.1 = 20 s for the game to stop itself. The short steps let the tap
    // below come soon after the ring appears, which is why the answer is "tooEarly".
    for (int tenths = 0; tenths < 200 && Time::timeScale > 0; ++tenths) run("wait 0.1");
    ASSERT_THAT(clickable(), Contains("veil")) << "the special attack's ring is up";
    tapPad(PadButton::a);
    run("wait 0.1");
    EXPECT_THAT(texts(), Contains(Translator::GetTranslation("tooEarly")));
}

}  // namespace
}  // namespace mire
