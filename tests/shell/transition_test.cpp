/*
 * Runs scene transitions from request to finish and checks the cover's look, the timing, the saved
 * data and the state left behind. A transition closes over the old scene, loads the target, may
 * hold the game on a tip, and opens again, while a static flag blocks further requests. Timing is
 * measured in unscaled seconds because scaled time may be stopped. The later tests cover the scene
 * buttons, the delay timer and the shop's own shorter transition.
 */
#include "shell/transition.h"

#include <set>

#include "core/data_management.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer.h"
#include "shell/cover/transition_object.h"
#include "shell/overworld_link.h"
#include "shell/scene_buttons.h"
#include "shell/shop_transition.h"
#include "support/blank_icons.h"
#include "support/engine_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using enum Transition::Type;

class TransitionTest : public EngineTest {
protected:
    // The targets are empty scenes, defined first because a transition to an undefined name is
    // refused.
    TransitionTest() {
        scene().add("translator").with<Translator>().with<BlankIcons>();
        for (const char* name : {"Shop", "Battle", "Overworld", "Training"}) Scenes::define(name, [](Scene&) {});
        step();
    }

    // The cover is looked up on each call and dereferenced unchecked, so call this only while one
    // is in the scene.
    static TransitionObject& cover() { return *scene().find<TransitionObject>(); }

    /// Seconds until the running transition is over.
    double runOut() {
        const double start = Time::unscaledTime();
        // If the transition never ends, this records a failure after 10 seconds and the test goes
        // on.
        EXPECT_TRUE(waitUntil([] { return !Transition::currentlyTransitioning; }, 10));
        return Time::unscaledTime() - start;
    }

    // Returns as soon as the new scene is loaded, with the opening half still to run; call runOut
    // to finish it. A failed ASSERT leaves only this helper, not the test that called it.
    void goTo(const std::string& name) {
        ASSERT_TRUE(Transition::TransitionToScene(WIPE, WIPE, name));
        ASSERT_TRUE(waitUntil([&] { return scene().name() == name; }, 2));
    }
};

TEST_F(TransitionTest, EveryTypeHasItsOwnLookAndIsNotHeldWithoutATip) {
    std::set<std::string> shapes;
    for (const auto type :
         {CIRCLE_ZOOM, WIPE, SHOP_ZOOM, TRAINING_ZOOM, FLY_ZOOM, SALON_ZOOM, BATTLE_ZOOM, WONDER_ZOOM}) {
        const int loads = Scenes::loadCount();
        ASSERT_TRUE(Transition::TransitionToScene(type, type, "Shop"));  // from the second on, a reload
        // A wipe is recognised by its own mask object and the zooms by their mask image, so eight
        // distinct entries mean that no two types look alike.
        shapes.insert(cover().wipeMask->activeSelf() ? "wipe" : cover().mask->get<SpriteMask>().image.name());
        // Each half of a zoom takes one second and each half of a wipe half a second.
        EXPECT_NEAR(runOut(), type == WIPE ? 1 : 2, 0.12);
        EXPECT_EQ(Scenes::loadCount(), loads + 1);
    }
    EXPECT_EQ(shapes.size(), 8u);
}

TEST_F(TransitionTest, TheFirstRequestWinsAndSavesAndResetsEvenWhilePaused) {
    for (const bool showLoading : {false, true}) {
        // The new total exists only in memory at this point. Zeroing it after the transition and
        // loading it back shows that the transition saved it.
        const int coins = PlayerInfo::coins += 7;
        Physics::gravity = {0, 3};
        Time::timeScale = 0;
        EXPECT_TRUE(Transition::TransitionToScene(WIPE, CIRCLE_ZOOM, "Shop", showLoading));
        // A request during a running transition returns false and does not redirect the first one.
        EXPECT_FALSE(Transition::TransitionToScene(WIPE, WIPE, "Battle"));
        runOut();
        EXPECT_EQ(scene().name(), "Shop");
        EXPECT_EQ(Physics::gravity, Physics::kDefaultGravity);
        EXPECT_EQ(Time::timeScale, 1);
        PlayerInfo::coins = 0;
        DataManagement::Load();
        EXPECT_EQ(PlayerInfo::coins, coins);
    }
}

TEST_F(TransitionTest, TipsComeInTurnForEachSceneAndHoldTheGameForAtMostTwoSeconds) {
    std::vector<std::string> tips;
    // There are five tips, so the sixth visit has to show the first one again.
    for (int visit = 0; visit < 6; ++visit) {
        goTo("Battle");
        // One second of the hold is used up here. At most one more and the half-second wipe
        // remain, 1.5 seconds plus a little slack.
        wait(1);
        EXPECT_EQ(Time::timeScale, 0);
        tips.push_back(cover().tutorialText->findInChildren<Label>()->text());
        EXPECT_LE(runOut(), 1.55);  // the rest of the hold, and the wipe
        EXPECT_EQ(Time::timeScale, 1);
        goTo("Overworld");
        runOut();
    }
    EXPECT_EQ(std::set(tips.begin(), tips.end()).size(), 5u);
    EXPECT_EQ(tips.front(), tips.back());
}

TEST_F(TransitionTest, ASceneThatStartsPausedStaysPaused) {
    // The transition stops time itself during a tip, so on resuming it must not undo a pause that
    // the scene asked for.
    Scenes::define("Battle", [](Scene&) { Time::timeScale = 0; });
    goTo("Battle");
    runOut();
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(TransitionTest, AStallDoesNotMoveAZoom) {
    Transition::TransitionToScene(CIRCLE_ZOOM, CIRCLE_ZOOM, "Shop");
    // One single frame of 0.7 seconds, as after a slow load; the zoom's progress must still be 0
    // after it.
    engine->step(0.7f);
    EXPECT_EQ(cover().i, 0);
}

TEST_F(TransitionTest, NothingLeavesTheGameLockedInATransition) {
    EXPECT_FALSE(Transition::TransitionToScene(WIPE, WIPE, "Nowhere"));
    expectError("Nowhere");

    goTo("Battle");
    wait(0.5f);
    // Loading directly, during the tip hold, cuts the transition off. The flag and the stopped
    // time must both be cleared, or the game would stay frozen.
    Scenes::load("Shop");
    step();
    EXPECT_FALSE(Transition::currentlyTransitioning);
    EXPECT_EQ(Time::timeScale, 1);

    Transition::TransitionToScene(WIPE, WIPE, "Battle");
    // After a cancel a new request is accepted at once, and the cancelled one must not load Battle
    // later.
    Transition::cancel();
    ASSERT_TRUE(Transition::TransitionToScene(WIPE, WIPE, "Overworld"));
    step();
    runOut();
    EXPECT_EQ(scene().name(), "Overworld");
}

// The least an overworld has to offer for the transition to find the duck: only duckObject gives a
// real answer, the rest are empty.
struct StandingDuck : Component, OverworldLink {
    Object& duckObject() const override { return object(); }
    Locations currentArea() const override { return {}; }
    void stopDuck() override {}
    void hideSpeechBubble() override {}
    void redrawDuck() override {}
    void progressReplaced() override {}
};

TEST_F(TransitionTest, InTheOverworldTheHoleClosesOnTheDuckOrOnTheBattle) {
    OverworldGlobals::battleWipePosition = {21, 9};
    // The hole closes on the duck at {19, 11}, except on the way to a battle, when it uses
    // battleWipePosition. The two points differ so that a mix-up shows.
    for (const auto& [target, centre] : {std::pair{"Shop", Vec2{19, 11}}, {"Battle", Vec2{21, 9}}}) {
        load(
            [](Scene& scene) {
                scene.camera().orthographicSize = 3;
                scene.camera().object().setPosition({20, 10, -10});
                scene.add("duck", {19, 11}).with<StandingDuck>();
            },
            "Overworld");
        Transition::TransitionToScene(BATTLE_ZOOM, WIPE, target);
        // Halfway through the one-second closing the old scene and its mask are still there.
        wait(0.5f);
        EXPECT_LT(distance(cover().mask->position().xy(), centre), 0.001f) << target;
        runOut();
    }
}

TEST_F(TransitionTest, ASceneButtonPressedDuringATransitionStillWorksAfterIt) {
    Scenes::define("Shop", [](Scene& scene) { scene.add("leave").with<ClickToTransitionToScene>("Training"); });
    goTo("Shop");
    // goTo returns while the wipe is still opening, so this click is refused. The button must not
    // count itself as used, or the second click would do nothing.
    simulateClick(*scene().findNamed("leave"));
    runOut();
    ASSERT_EQ(scene().name(), "Shop");
    simulateClick(*scene().findNamed("leave"));
    runOut();
    EXPECT_EQ(scene().name(), "Training");
}

TEST_F(TransitionTest, ARestartButtonReloadsWithoutTheLoadingLabel) {
    load([](Scene& scene) { scene.add("retry").attach<ClickToTransitionToScene>().restartScene = true; }, "Battle");
    const int loads = Scenes::loadCount();
    simulateClick(*scene().findNamed("retry"));
    // Two seconds is just the zoom out and in, so no tip hold was added although Battle has tips.
    EXPECT_NEAR(runOut(), 2, 0.1);
    EXPECT_EQ(Scenes::loadCount(), loads + 1);
}

TEST_F(TransitionTest, ATimerChangesTheSceneWhilePaused) {
    // The timer counts unscaled time and fires between 1.9 and 2.1 seconds.
    scene().add("timer").with<ChangeSceneAfterDelay>("Shop", 2);
    Time::timeScale = 0;
    wait(1.9f);
    EXPECT_EQ(scene().name(), "Test");
    wait(0.2f);
    EXPECT_EQ(scene().name(), "Shop");
}

TEST_F(TransitionTest, AShopExitStepsTheDuckOutsideOnlyWithTheCircle) {
    // The step is the change in the duck's y. Training gives one in FARM but not in FOREST, and
    // shutters suppress it even for the shop.
    const struct {
        const char* target;
        Worlds world;
        bool shutters;
        float step;
    } cases[] = {{"Shop", Worlds::DESERT, false, -0.64f},
                 {"Training", Worlds::FARM, false, -0.64f},
                 {"Training", Worlds::FOREST, false, 0},
                 {"Shop", Worlds::FARM, true, 0}};
    for (const auto& exit : cases) {
        OverworldGlobals::currentWorld = exit.world;
        OverworldGlobals::duckPosition = {};
        load([&](Scene&) {
            // The fields are set while the scene is being built, before the transition has run a
            // frame.
            ShopTransition& transition = addShopTransition("exit");
            transition.targetScene = exit.target;
            transition.shutters = transition.showLoadingText = exit.shutters;
        });
        // Shutters take one second and the circle half a second, each with a small margin.
        wait(exit.shutters ? 1.1f : 0.55f);
        EXPECT_EQ(scene().name(), exit.target);
        EXPECT_FLOAT_EQ(OverworldGlobals::duckPosition.y, exit.step);
    }
}

TEST_F(TransitionTest, AShopIntroOpensOnTheSavedDuckAndRemovesItselfEvenWhilePaused) {
    OverworldGlobals::duckPosition = {2, 1};
    for (const bool shutters : {false, true}) {
        load([&](Scene&) {
            ShopTransition& intro = addShopTransition("intro");
            intro.intro = true;
            intro.shutters = shutters;
        });
        Time::timeScale = 0;
        const float seconds = shutters ? 1 : 0.5f;
        // The intro is checked 0.05 seconds before its end, when it must still exist, and again
        // 0.05 seconds after it.
        wait(seconds - 0.05f);
        const Ref<Object> intro = scene().findNamed("intro");
        ASSERT_TRUE(intro);
        if (!shutters) {
            const Vec2 centre = intro->child("circle").position().xy();
            EXPECT_FLOAT_EQ(centre.x, 2);
            // The circle is centred 0.32 above the saved position: 1 + 0.32 = 1.32.
            EXPECT_FLOAT_EQ(centre.y, 1.32f);
        }
        wait(0.1f);
        EXPECT_FALSE(scene().findNamed("intro"));
    }
}

}  // namespace
}  // namespace mire
