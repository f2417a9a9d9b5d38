/*
 * Drives the game through the text commands of the playtest tool and checks both their printed
 * answers and their effect on a scene. Two small scenes serve as the stage: Room holds labels and
 * buttons for the commands about state and input, and Drill is a tiny game with a bot of its own
 * that starts paused and can end. Witness components record the input that arrives, so a test sees
 * what the game received and not just what was sent. ask() parses the first answer of a run as
 * JSON.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/draw/label.h"
#include "engine/physics/physics.h"
#include "shell/transition.h"
#include "support/game_test.h"

namespace mire {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

/// Writes down what reaches it.
struct Witness : Behaviour {
    std::string typed;
    int clicks = 0, framesWithUp = 0;

    void onMouseUpAsButton() override { ++clicks; }
    void update() override {
        typed += Input::typedText();
        // Adds 1 for a frame in which the key is held, so the total is a time in frames.
        framesWithUp += Input::keyHeld(Key::up);
    }
};

/// Waits under a card until Space, and ends after a second of the up arrow.
struct Drill : Witness {
    void start() override { Time::timeScale = 0; }
    void update() override {
        if (Input::keyDown(Key::space)) Time::timeScale = 1;
        // Time under the card is not counted. The test for Space comes first, so the frame that
        // dismisses the card already counts.
        if (!Time::paused()) Witness::update();
        // The object named trainingOver marks the end of the game.
        if (framesWithUp == Time::kFrameRate) scene().add("trainingOver");
    }
};

class DrillBot : public Bot {
    // The reaction delays the answer, so the key goes down a little after play begins.
    void play(Player& player) override { player.hold(Key::up, reaction_(true)); }
    Reaction<bool> reaction_;
};
const BotFor<DrillBot> kBot("Drill");

void buildRoom(Scene& scene) {
    // One label and button in view, one of each far outside it, and one label that is fully
    // transparent: only the first may turn up in the state.
    scene.add("big button", {2, 1}).with<ClickArea>(Vec2{2, 2}).with<Witness>().with<Label>("<b>Hello</b>");
    scene.add("far button", {50, 0}).with<ClickArea>(Vec2{2, 2}).with<Witness>().with<Label>("Out of view");
    scene.add("faded").with<Label>("Transparent").get<Label>().color.a = 0;
}

class CommandsTest : public GameTest {
protected:
    CommandsTest() {
        Scenes::define("Room", buildRoom);
        Scenes::define("Drill", [](Scene& scene) { scene.add("drill").with<Drill>(); });
        open("Room");
    }

    Json ask(std::string_view command) { return Json::parse(run(command).at(0)); }
    static Witness& witness() { return *scene().find<Witness>(); }
};

TEST_F(CommandsTest, StateTellsWhatAPlayerCanSeeAndPress) {
    const double before = ask("state")["time"];
    Time::timeScale = 0;
    // Comments, blank lines and a carriage return before the line break are all accepted. Time is
    // stopped here, yet the wait still adds 1.5 to the reported time.
    const Json state = ask("# a comment\n\nwait 1.5\r\nstate");
    EXPECT_EQ(state["scene"], "Room");
    EXPECT_NEAR(state["time"], before + 1.5, 0.002);
    EXPECT_EQ(state["timeScale"], 0);
    EXPECT_EQ(state["objects"], scene().objectCount());
    EXPECT_EQ(state["texts"], Json::array({"Hello"}));
    EXPECT_EQ(state["clickable"], Json::array({"big button"}));
    EXPECT_EQ(state["ended"], false);
}

TEST_F(CommandsTest, InputGoesThroughRealEvents) {
    run("click big button\npointer down 0.61 0.6\npointer up 0.61 0.6\npointer down 0.61 0.4\npointer up 0.61 0.4");
    // The button reaches from y 0 to 2, wholly above the middle of the view. The named click and
    // the pointer at 0.6 hit it and the one at 0.4 misses, which makes 2.
    EXPECT_EQ(witness().clicks, 2);

    // The shield lies nearer to the camera, so it takes the click that is aimed at the button.
    scene().add("shield", {0, 0, -1}).with<ClickArea>(Vec2{30, 30});
    run("wait 0.1\nclick big button");
    EXPECT_EQ(witness().clicks, 2);

    run("type Mr  Ö\nkey press Backspace\nkey press Up\nkey down Left Shift");
    // Both spaces and the letter beyond ASCII survive, and Backspace arrives as a typed character.
    EXPECT_EQ(witness().typed, "Mr  Ö\b");
    EXPECT_EQ(witness().framesWithUp, 1);
    EXPECT_TRUE(Input::keyHeld(Key::leftShift));
}

TEST_F(CommandsTest, UntilWaitsForTheUncoverAndSceneDropsIt) {
    Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::WIPE, "Drill");
    // A tenth of a second is too short for the transition, and running out of time is an error.
    EXPECT_ANY_THROW(run("until Drill 0.1"));
    run("until Drill 20");
    EXPECT_FALSE(Transition::currentlyTransitioning);

    Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::WIPE, "Drill");
    // Gravity is altered, and Drill has stopped time, so that the checks below show the change of
    // scene restoring both.
    Physics::gravity = {};
    // The second `until` comes after ten seconds, when the dropped transition would long have led
    // to Drill.
    run("wait 0.1\nscene Room\nuntil Room 0\nwait 10\nuntil Room 0");
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Physics::gravity, Physics::kDefaultGravity);
}

TEST_F(CommandsTest, ProgressIsSetExportedAndImported) {
    const std::string code = run("set speedXP 250.1\nset name Sir Quack\nset currentWorld 2\nexport").at(0);
    const Json exported = ask("state")["progress"];
    EXPECT_EQ(exported["speedXP"], 250.1);
    EXPECT_EQ(exported["name"], "Sir Quack");
    EXPECT_EQ(exported["currentWorld"], 2);

    EXPECT_EQ(ask("set speedXP 3\nstate")["progress"]["speedXP"], 3) << "a rise-only key is lowered too";
    EXPECT_THAT(run("import nonsense\nimport " + code), ElementsAre("invalid", "success"));
    // The import brings back the whole progress, including the speedXP that was lowered to 3 in
    // between.
    EXPECT_EQ(ask("state")["progress"], exported);
}

TEST_F(CommandsTest, ABotDismissesTheCardReactsLateAndStopsAtTheEnd) {
    open("Drill");
    const double start = Time::unscaledTime();
    runBot(30);
    EXPECT_TRUE(ended());
    // One second of holding the key plus about 0.2 for the bot's reaction.
    EXPECT_NEAR(Time::unscaledTime() - start, 1.2, 0.05);
    step();
    EXPECT_FALSE(Input::keyHeld(Key::up));
}

TEST_F(CommandsTest, TheMonkeyFindsButtonsAndKeysAndLetsGo) {
    run("monkey 60\nwait 0.1");
    EXPECT_GT(witness().clicks, 20);
    EXPECT_GT(witness().framesWithUp, 0);
    // No finger may stay down once the monkey has stopped.
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(CommandsTest, BenchDrawsWithOrWithoutABot) {
    const Json bench = ask("bench 0.2");
    EXPECT_GE(bench["draw_calls"], 1);
    // A frame contains its logic and the drawing as well, so its median must be the greater.
    EXPECT_GT(bench["frame_ms"]["p50"], bench["logic_ms"]["p50"]);
    EXPECT_GE(bench["frame_ms"]["p99"], bench["frame_ms"]["p50"]);
    run("scene Drill\nbench 2");
    EXPECT_TRUE(ended());
}

TEST_F(CommandsTest, WhatCannotBeDoneFails) {
    // The commands run in Room, which has no bot, and whose far button exists but cannot be
    // reached by a pointer.
    for (const char* command :
         {"dance", "scene Nowhere", "wait", "wait soon", "wait -1", "wait 1 2", "until Nowhere 1", "pointer down 0.5",
          "pointer poke 0 0", "click nothing", "click far button", "key press Any", "set luck 1", "set coins many",
          "bot 1", "shot /nonexistent/shot.png"}) {
        EXPECT_ANY_THROW(run(command)) << command;
    }
}

}  // namespace
}  // namespace mire
