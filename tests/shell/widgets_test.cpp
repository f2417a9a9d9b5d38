/*
 * Drives buttons, HUD corners, pop-ups and help windows with queued input and real engine frames,
 * then checks what is in front, how many pop-ups exist and what Time::timeScale is. Input only
 * reaches the widgets in the frames after it is queued, so the fixture's helpers step after
 * feeding it. Pop-ups and the game clock are tied together: opening one stops time, and closing
 * the last restores what was there before.
 */
#include "shell/widgets/widgets.h"

#include "engine/camera.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/pointer.h"
#include "shell/help.h"
#include "shell/sfx.h"
#include "support/engine_test.h"

namespace mire {
namespace {

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        // The step gives both components a frame before a test builds its first widget.
        scene().add("services").with<Translator>().with<SFX>();
        step();
    }

    void clickOn(const Object& object) {
        // The object's world position goes through the main camera, so the object must be in that
        // camera's view for the click to land on it.
        InputFeed::mouseMove(Camera::main().worldToScreen(object.position().xy()));
        InputFeed::mouseButton(MouseButton::left, true);
        InputFeed::mouseButton(MouseButton::left, false);
        step(3);
    }
    void pressP() {
        InputFeed::key(Key::p, true);
        InputFeed::key(Key::p, false);
        step(3);
    }
    void press(Key key) {
        InputFeed::key(key, true);
        InputFeed::key(key, false);
        step(3);
    }
    static std::size_t openPopUps() { return scene().findAll<PopUp>().size(); }
};

TEST_F(WidgetsTest, AButtonWorksWhilePausedButNotWhileDisabled) {
    int clicks = 0;
    Object& button = addButton(hud(), "go", {}, {.text = "Go"}, [&] { ++clicks; });
    Time::timeScale = 0;
    clickOn(button);
    wait(1);
    EXPECT_EQ(clicks, 1);
    // The face has to have grown by over 5% although game time stands still, so its animation must
    // not depend on Time::timeScale.
    EXPECT_GT(button.get<Button>().face().localScale().x, 1.05f);

    button.get<Button>().setInteractable(false);
    clickOn(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheHudKeepsToTheCornersAtAnyShapeAndZoom) {
    const Object& corner = hud(Anchor::bottomRight);
    Camera::main().object().setPosition({40, -7, -10});
    for (const int width : {960, 1680}) {
        Screen::fitWindow(width, 720);
        // The two passes give half-heights of 960 / 400 = 2.4 and 1680 / 400 = 4.2, so shape and
        // zoom change together while the camera is also off the origin.
        Camera::main().orthographicSize = width / 400.f;
        step();
        EXPECT_LT(distance(Camera::main().worldToViewport(corner.position().xy()), {1, 0}), 0.001f);
    }
}

TEST_F(WidgetsTest, TheHudShieldsTheWorldAndTheLatestPopUpShieldsEverything) {
    Object& world = scene().add("world", {0, 0, -7}).with<ClickArea>(Vec2{2, 2});
    // Steps first, so that whatever was just added or opened is in place, then asks what lies
    // under the world's origin.
    const auto front = [&] {
        step();
        return Pointer::objectAt(Camera::main().worldToScreen({}));
    };
    ASSERT_EQ(front().get(), &world);
    // At z 9 the button is deeper than the world object at -7 and must still win: the HUD goes
    // before depth.
    Object& button = addButton(hud(), "deep", {0, 0, 9}, {});
    EXPECT_EQ(front().get(), &button);

    PopUp& second = addPopUp("second", {});
    // The window opened first is created last and holds the nearest button, so neither creation
    // order nor depth can explain why the second one wins.
    PopUp& first = addPopUp("first", {});
    addButton(first.window(), "near", {0, 0, -9}, {});
    first.open();
    EXPECT_TRUE(front()->isInside(first.object()));
    second.open();
    EXPECT_TRUE(front()->isInside(second.object()));
}

TEST_F(WidgetsTest, TheGameRunsAgainOnlyAfterTheLastPopUpAndOnlyIfItWasRunning) {
    PopUp& first = addPopUp("first", {});
    PopUp& second = addPopUp("second", {});
    step();
    first.open();
    second.open();
    first.close();
    step();
    EXPECT_EQ(Time::timeScale, 0);
    second.close();
    EXPECT_EQ(Time::timeScale, 1);

    // Time already stood still before this opening, so closing must put back 0, not 1.
    Time::timeScale = 0;
    first.open();
    step();
    first.close();
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(WidgetsTest, AdviceIsGivenOnceInARowInASceneButPausingAlwaysWorks) {
    load([](Scene&) {}, "Shop");
    Help::ShowMessage("First", "text");
    // The second message is dropped, not queued: the count stays at one and the title is still the
    // first's.
    Help::ShowMessage("Second", "text");
    ASSERT_EQ(openPopUps(), 1u);
    EXPECT_EQ(scene().find<HelpMessageDialogue>()->titleText->text(), "First");
    Help::showPauseWindow();
    EXPECT_EQ(openPopUps(), 2u);

    // A new scene allows advice again, and the count of one shows that the Shop's two windows went
    // with their scene.
    load([](Scene&) {}, "Overworld");
    Help::ShowMessage("Third", "text");
    EXPECT_EQ(openPopUps(), 1u);
}

TEST_F(WidgetsTest, ThePauseKeyOpensOneWindowWhereItIsAllowed) {
    load([](Scene&) {}, "Shop");
    pressP();
    EXPECT_EQ(openPopUps(), 0u);

    load([](Scene&) {}, "Overworld");
    pressP();
    // The second press must neither add a window nor close the one that is up.
    pressP();
    EXPECT_EQ(openPopUps(), 1u);
    EXPECT_EQ(Time::timeScale, 0);
    wait(0.5f);
    clickOn(*scene().findNamed("okay"));
    EXPECT_EQ(openPopUps(), 0u);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(WidgetsTest, EscapeAndEnterCloseTheFrontWindowThatOnlyWantsClosing) {
    load([](Scene&) {}, "Overworld");
    PopUp& bare = addPopUp("bare", {});
    bare.open();
    step();
    Help::ShowMessage("Advice", "text");
    step();
    Help::showPauseWindow();
    step();
    ASSERT_EQ(openPopUps(), 3u);

    press(Key::escape);
    EXPECT_EQ(openPopUps(), 2u) << "the pause window, in front";
    EXPECT_EQ(scene().find<HelpMessageDialogue>()->titleText->text(), "Advice");
    press(Key::enter);
    EXPECT_FALSE(scene().find<HelpMessageDialogue>());
    // Only the bare pop-up is left; neither key closes it, so time stays stopped.
    press(Key::escape);
    press(Key::enter);
    EXPECT_TRUE(bare.isOpen()) << "it has no button to stand for";
    EXPECT_EQ(Time::timeScale, 0);
}

}  // namespace
}  // namespace mire
