/*
 * Plays the duck designer through clicks, keys, stick and pad, and checks the look, the name and
 * the scene that follows. Tests open the scene at one of its panels, in the order colour, hair,
 * eyes and name, act as a player would, then read PlayerInfo, the text field or the duck itself.
 * Choices go into PlayerInfo at once and reach the saved values on leaving for the opening.
 */
#include <gmock/gmock.h>

#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/sprite.h"
#include "engine/system/prefs.h"
#include "look/animation_avatar.h"
#include "look/designer/choosers.h"
#include "look/designer/panel_control.h"
#include "look/designer/text_input.h"
#include "shell/input/gamepad_detector.h"
#include "shell/transition.h"
#include "support/game_test.h"

namespace mire {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DesignerTest : public GameTest {
protected:
    DesignerTest() {
        // An empty scene gives the designer and the opening somewhere to lead without loading the
        // real one.
        Scenes::define("Overworld", [](Scene&) {});
    }

    void openAtPanel(int panel) {
        open("DuckDesigner");
        for (int passed = 0; passed < panel; ++passed) run("click next");
        wait(0.2f);
    }
    void pushStick(Vec2 way, float seconds = 0.1f) {
        player.tiltStick(way);
        wait(seconds);
        // Back to the centre, because a stick held over counts as the same push and the next one
        // would not register.
        player.tiltStick({});
        wait(0.1f);
    }
    void pressPad(PadButton button) {
        player.tap(button);
        step(4);
    }
    static int panel() { return scene().find<DuckCreationPanelControl>()->currentPanel; }
    static const std::string& name() { return scene().find<TextInput>()->text; }
};

TEST_F(DesignerTest, ANewDuckIsShownAsItIsMadeAndSavedBeforeTheOpening) {
    openAtPanel(0);
    EXPECT_THAT(clickable(), Not(Contains("back")));
    run("click colour7\nclick next\nclick hair9\nclick noHair");
    EXPECT_EQ(PlayerInfo::hairId, 0);
    run("click next\nclick eye5\nclick back\nclick hair4\nclick next\nclick next\ntype Pip");
    // The second field is eye 5, the fourth hair 4, the sixth colour 7 and the last the untouched
    // eye hue.
    EXPECT_EQ(scene().findNamed("duck")->get<AnimationAvatarNoXML>().serialisedString, "0|5|0|4|0|7|0.5");
    EXPECT_THAT(texts(), Contains("Done"));

    run("click next");
    ASSERT_TRUE(until("Cutscene"));
    EXPECT_EQ(Prefs::getInt("colourId"), 7);
    EXPECT_THAT(texts(), Contains(HasSubstr("Pip hatched")));
    // Left alone, the opening still runs after 12 seconds and is over within the 8 that follow.
    EXPECT_FALSE(until("Overworld", 12));
    EXPECT_TRUE(until("Overworld", 8));
}

TEST_F(DesignerTest, AClickSkipsTheOpeningEvenWhileItIsBeingUncovered) {
    openAtPanel(3);
    run("type Pip\nclick next");
    // Waits for the bare change of scene, so the tap lands while the transition is still
    // uncovering it.
    ASSERT_TRUE(waitUntil([] { return scene().name() == "Cutscene"; }, 5));
    player.tap(Player::inView(0.5f, 0.5f));
    // Well under the 12 seconds that an unskipped opening exceeds.
    EXPECT_TRUE(until("Overworld", 7));
}

TEST_F(DesignerTest, TheNameCountsCharactersAndRefusesTheTransferCodesSeparators) {
    openAtPanel(3);
    run("key press Backspace\ntype a~é`เป\nkey press Backspace");
    // Both separators are dropped, and Backspace takes the whole last character, not one of its
    // bytes.
    EXPECT_EQ(name(), "aéเ");
    run("type " + std::string(120, 'x'));
    // Three characters plus 97 make 100, the limit, although the first three take six bytes.
    EXPECT_EQ(name(), "aéเ" + std::string(97, 'x'));

    run("click nameField\nwait 0.2");
    EXPECT_EQ(name(), "aéเ" + std::string(97, 'x')) << "a click to mend the name keeps it";
    run("key press Backspace\ntype Bo~b`\nkey press Backspace");
    // 99 characters remain after Backspace, B, o and b bring them to 102, and the last Backspace
    // leaves 101, beyond the limit for plain typing.
    EXPECT_EQ(name(), "aéเ" + std::string(96, 'x') + "Bo") << "by the on-screen keyboard, which has no limit";
    run("click random");
    const std::string drawn = name();
    run("type z");
    // Drawing a name ends the editing, so later typing is ignored.
    EXPECT_EQ(name(), drawn);
    EXPECT_NE(drawn, "Bo");
}

TEST_F(DesignerTest, DoneWithoutANameDrawsOneAndStays) {
    openAtPanel(3);
    run("click next");
    EXPECT_FALSE(name().empty());
    EXPECT_FALSE(Transition::currentlyTransitioning);
}

TEST_F(DesignerTest, EnterIsDoneOnTheNamePanelOnly) {
    openAtPanel(2);
    run("key press Return");
    EXPECT_EQ(panel(), 2);
    run("click next\ntype Pip\nkey press Return");
    EXPECT_TRUE(until("Cutscene"));
    EXPECT_EQ(PlayerInfo::name, "Pip");
}

TEST_F(DesignerTest, TheSalonStartsFromThePresentDuckAndReturnsToTheOverworld) {
    OverworldGlobals::inSalon = true;
    // Set before the scene opens, since the designer takes its starting choices from here.
    PlayerInfo::name = "Pip";
    PlayerInfo::colourId = 13;
    PlayerInfo::eyeHue = 0.25f;
    openAtPanel(0);
    EXPECT_EQ(scene().find<Highlighter>()->object().position().xy(), scene().findNamed("colour13")->position().xy());
    run("click next\nclick next\nclick next");

    Transition::currentlyTransitioning = true;
    run("click next");
    // Leaving must change nothing when the transition is refused, or the second click would no
    // longer lead back to the overworld.
    EXPECT_TRUE(OverworldGlobals::inSalon) << "the request was dropped";
    Transition::currentlyTransitioning = false;
    run("click next");
    ASSERT_TRUE(until("Overworld"));
    EXPECT_FALSE(OverworldGlobals::inSalon);
    EXPECT_EQ(PlayerInfo::name, "Pip");
    EXPECT_NEAR(PlayerInfo::eyeHue, 0.25f, 1e-5);
}

TEST_F(DesignerTest, TheSliderFollowsADragAndNoOtherPress) {
    openAtPanel(2);
    const EyeColourSlider& slider = *scene().find<EyeColourSlider>();
    const float y = slider.object().position().y;
    // Slightly left of the track still takes hold of the slider, and the value stops at 0.
    player.press(Player::over({slider.leftPosition - 0.4f, y}));
    step(3);
    EXPECT_EQ(PlayerInfo::eyeHue, 0);
    // Once held, the slider follows the pointer far off the track and stops at 1.
    player.moveTo(Player::over({slider.rightPosition + 2, y + 3}));
    step(2);
    player.release();
    step(2);
    EXPECT_EQ(PlayerInfo::eyeHue, 1);

    run("click eye9\nclick back\nclick next");
    EXPECT_EQ(PlayerInfo::eyeHue, 1);
}

TEST_F(DesignerTest, AGamepadDesignsAWholeDuck) {
    GamepadDetector::gamepadMode = true;
    openAtPanel(0);
    pushStick({1, 0}, 0.5f);
    pushStick({0, -1});
    EXPECT_EQ(PlayerInfo::colourId, 6) << "one jump for each push, however long";

    pressPad(PadButton::a);
    pushStick({0, 1});
    EXPECT_EQ(PlayerInfo::hairId, 10);
    EXPECT_FALSE(scene().find<Highlighter>()->ownSprite->enabled());

    pressPad(PadButton::a);
    for (const Vec2 way : {Vec2{1, 0}, {0, -1}, {0, -1}, {0, -1}}) pushStick(way);
    // On the slider a held stick moves the hue steadily instead of jumping once, and the chosen
    // eye stays.
    pushStick({1, 0}, 1);
    EXPECT_EQ(PlayerInfo::eyeId, 10);
    EXPECT_NEAR(PlayerInfo::eyeHue, 0.68f, 0.02f);

    pressPad(PadButton::b);
    EXPECT_EQ(panel(), 1);
    // Two presses lead to the name panel, the third finds no name and draws one, and the fourth
    // leaves.
    for (int press = 0; press < 4; ++press) pressPad(PadButton::a);
    EXPECT_TRUE(until("Cutscene"));
}

}  // namespace
}  // namespace mire
