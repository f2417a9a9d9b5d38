/*
 * Feeds raw pad, mouse and touch events into the engine and checks what the input wrappers and the
 * behaviours built on them make of them. An event is fed first and a frame is stepped afterwards,
 * because the wrappers report state per frame. The gamepad mode flag is shared by the detector,
 * the prompts and the button selector, so tests set it directly when they need a mode.
 */
#include "core/inventory.h"
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/feed.h"
#include "shell/behaviours/click_actions.h"
#include "shell/behaviours/visibility.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "support/engine_test.h"
#include "text/translator.h"

namespace mire {
namespace {

class InputWrappersTest : public EngineTest {
protected:
    // These flags are static and outlive the scene, so they are put back here to keep one test
    // from changing the next.
    ~InputWrappersTest() override {
        GamepadDetector::gamepadMode = Inventory::isShowing = OverworldGlobals::canFly = false;
    }

    // Both edges are fed before any frame runs; the two steps give listeners time to react before
    // the caller checks.
    void tap(PadButton button) {
        InputFeed::padButton(button, true);
        InputFeed::padButton(button, false);
        step(2);
    }
    // The stick keeps this value until the next call, so two equal tilts in a row are one long
    // push.
    void tilt(Vec2 stick) {
        InputFeed::padStick(stick);
        step(3);
    }
};

TEST_F(InputWrappersTest, EachFaceButtonAnswersToItsRoleAndItsId) {
    using enum GamepadControl::Button;
    // Ids follow the order of the list: a is 0, b is 1, x is 2 and y is 3. The id moves on only in
    // the release check, so the press checks above it use the same number.
    int id = 0;
    for (const auto& [pad, role] :
         {std::pair{PadButton::a, A}, {PadButton::b, B}, {PadButton::x, X}, {PadButton::y, Y}}) {
        InputFeed::padButton(pad, true);
        step();
        for (const auto asked : {A, B, X, Y, START, LEFT}) EXPECT_EQ(GetButtonDown(asked), asked == role);
        EXPECT_TRUE(GetButton(role) && GamepadDetector::ButtonPushed(id));
        EXPECT_EQ(GamepadDetector::EvenButtonPushed(), id % 2 == 0);
        InputFeed::padButton(pad, false);
        step();
        EXPECT_TRUE(GetButtonUp(role) && GamepadDetector::ButtonUp(id++));
    }
}

TEST_F(InputWrappersTest, DetectorLeavesWithoutSwitchingTheModeOn) {
    // The detector is gone after one tap, and that tap has not turned the mode on.
    const Ref<Object> detector = scene().add("detector").with<GamepadDetector>();
    tap(PadButton::a);
    EXPECT_FALSE(detector);
    EXPECT_FALSE(GamepadDetector::gamepadMode);
}

TEST_F(InputWrappersTest, ADetectorThatLivedWouldFollowTheLastDevice) {
    Object &pad = scene().add("pad").inactive(), &keys = scene().add("keys");
    // On an inactive object the engine does not update the detector, so the test calls lateUpdate
    // itself after each frame of input.
    auto& detector = scene().add("detector").inactive().attach<GamepadDetector>(pad, keys);
    InputFeed::padButton(PadButton::y, true);
    step();
    detector.lateUpdate();
    EXPECT_TRUE(GamepadDetector::gamepadMode && pad.activeSelf() && !keys.activeSelf());
    InputFeed::mouseButton(MouseButton::left, true);
    step();
    detector.lateUpdate();
    EXPECT_TRUE(!GamepadDetector::gamepadMode && !pad.activeSelf() && keys.activeSelf());
}

TEST_F(InputWrappersTest, PromptsAndShortcutsFollowGamepadMode) {
    scene().add("translator").with<Translator>();
    Label& label =
        scene().add("prompt").with<ChangeTextForGamepad>(TranslationList::Word::fight).attach<Label>("Click");
    Sprite& icon = scene().add("icon").with<HideIfGamepad>(true).attach<Sprite>();
    Object& menu = scene().add("menu").inactive();
    scene().add("fly").with<ClickToShow>(menu).with<PressGamepadButtonToClick>(1, true);
    // The case that opens the menu comes last, because nothing here closes it again. The first two
    // show that neither gamepad mode nor canFly is enough alone.
    for (const auto& [mode, canFly] : {std::pair{true, false}, {false, true}, {true, true}}) {
        GamepadDetector::gamepadMode = mode;
        OverworldGlobals::canFly = canFly;
        tap(PadButton::b);
        EXPECT_EQ(label.text(), mode ? Translator::GetTranslation("fight") : "Click");
        EXPECT_EQ(icon.color.a, mode ? 1 : 0);
        EXPECT_EQ(menu.activeSelf(), mode && canFly);
    }
}

TEST_F(InputWrappersTest, SelectorMovesOncePerPushWithinItsConeAndClicks) {
    Object& shown = scene().add("shown").inactive();
    auto& selector = scene().add("highlight").with<Sprite>().attach<GamepadButtonSelector>();
    for (const Vec2 place : {Vec2{0.7f, 0.7f}, {3, 0}, {2, 0}}) {
        selector.addOption(scene().add("button", place).with<ClickToShow>(shown), {1, 2});
    }
    // This is the nearest option to the right, but it is inactive and has to be passed over.
    selector.addOption(scene().add("hidden", {1, 0}).inactive(), {1, 1});
    // Outside gamepad mode a selection request has no effect and the index stays at -1.
    selector.GoToSelection(0);
    EXPECT_EQ(selector.currentSelection, -1);

    GamepadDetector::gamepadMode = true;
    // From the origin, a push right skips option 0, which lies at 45 degrees, and takes option 2
    // at x = 2. Holding the stick changes nothing; after a return to centre the next push reaches
    // option 1 at x = 3. A further push finds nothing beyond it and keeps the selection.
    for (const auto& [stick, selection] : {std::pair{1, 2}, {1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 1}}) {
        tilt(Vec2(stick, 0));
        EXPECT_EQ(selector.currentSelection, selection);
    }
    EXPECT_EQ(selector.object().position().x, 3);
    tap(PadButton::a);
    EXPECT_TRUE(shown.activeSelf());
    // Showing the inventory drops the selection within one frame.
    Inventory::isShowing = true;
    step();
    EXPECT_EQ(selector.currentSelection, -1);
}

TEST_F(InputWrappersTest, ABandExcludesItsBoundsAndKeepsALiftingFinger) {
    const float middle = Screen::width() / 2.f;
    InputFeed::fingerDown(0, {middle, 10});
    step();
    // A finger exactly on the shared bound belongs to neither half; one pixel further right counts
    // as inside.
    EXPECT_FALSE(TouchControl::TouchInRegion(0, 0.5f) || TouchControl::TouchInRegion(0.5f, 1));
    InputFeed::fingerDown(1, {middle + 1, 10});
    step();
    EXPECT_TRUE(TouchControl::TouchDownInRegion(0.5f, 1));
    InputFeed::fingerUp(1);
    step();
    // In the frame of its release a finger no longer counts as newly down, but it is still in the
    // region.
    EXPECT_FALSE(TouchControl::TouchDownInRegion(0.5f, 1));
    EXPECT_TRUE(TouchControl::TouchInRegion(0.5f, 1));
}

TEST_F(InputWrappersTest, OnScreenButtonCoversItsBandAndFadesAway) {
    const Ref<Object> band = addOnScreenButton(scene(), 0.5f, 1, 0);
    // Sampled after 1, 2 and 3 seconds, the arrow fades one second behind the band, and the object
    // goes once the arrow has faded too.
    for (const auto& [bandAlpha, arrowAlpha] : {std::pair{1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.5f}}) {
        wait(1);
        EXPECT_NEAR(band->get<Sprite>().color.a, bandAlpha, 0.01f);
        EXPECT_NEAR(band->child("arrow").get<Sprite>().color.a, arrowAlpha, 0.01f);
    }
    EXPECT_NEAR(band->get<Sprite>().bounds().min.x, 0, 0.01f);
    EXPECT_NEAR(band->get<Sprite>().bounds().max.x, Camera::main().halfSize().x, 0.01f);
    wait(0.6f);
    EXPECT_FALSE(band);
}

}  // namespace
}  // namespace mire
