/*
 * Checks the frame loop, handles, routines, scene changes and transforms by building small scenes
 * and advancing them. Tracer components append to one global list, so its order is the order in
 * which the engine called them, while Counter shows how far a routine got by what it did to a
 * number. A test builds objects, moves time on with step (frames) or wait (seconds), then compares
 * the trace, the count or the truth of a handle. Destroyed objects go at the end of a frame, so a
 * step comes before a handle is expected to be dead.
 */
#include <gmock/gmock.h>

#include "engine/template.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using testing::ElementsAre;

// Outlives each test, so the Frame constructor empties it before a scene is built.
std::vector<std::string> trace;

// The label is read when the callback runs, so relabelling a component halfway shows which
// callbacks came before and which after.
struct Tracer : Behaviour {
    std::string label;

    void note(const char* callback) { trace.push_back(label + "." + callback); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void animationUpdate() override { note("animation"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct EachFrame : Behaviour {
    explicit EachFrame(Action action) : action(std::move(action)) {}
    void update() override { action(); }
    Action action;
};

struct Counter : Behaviour {
    int count = 0;

    // Counts once on starting and again after each wait, so an interval of 0.5 gives 3 after one
    // second: at 0, 0.5 and 1.
    Routine tick(float interval) {
        while (true) {
            ++count;
            co_await seconds(interval);
        }
    }
    Routine twoTicks() {
        ++count;
        co_await realSeconds(1);
        ++count;
    }
    // Waits for another routine, then for a condition. The inner wait is in real time and passes
    // in a pause; the condition does not hold until the pause ends, so the count stays at 2 and
    // then becomes 20.
    Routine nested() {
        co_await twoTicks();
        co_await until([this] { return !Time::paused(); });
        count *= 10;
    }
    // The action is taken by value, so it lives in the coroutine's own frame and survives the
    // temporary it was made from.
    Routine leave(Action action) {
        // Too long for a small-string buffer, so it owns heap memory that must stay valid across
        // the suspension.
        const std::string local(100, 'x');
        co_await nextFrame();
        action();
        // Touches both the component and a local after the action has ended the routine's owner or
        // the routine: neither may be freed before the next suspension.
        count = static_cast<int>(local.size());
        co_await nextFrame();
        ADD_FAILURE() << "the routine outlived its owner";
    }
};

struct Frame : EngineTest {
    Frame() { trace.clear(); }
};

TEST_F(Frame, CallbacksComeInOrderAndSeeWhatTheBuilderSet) {
    load([](Scene& scene) {
        scene.add("a").attach<Tracer>().label = "a";
        scene.add("b").attach<Tracer>().label = "b";
        scene.add("hidden").with<Tracer>().inactive();
    });
    // Loading already runs one whole frame. Awake and enable come in pairs per object, the later
    // callbacks in rounds over all objects, and the inactive object gets none.
    EXPECT_THAT(trace,
                ElementsAre("a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start", "a.fixed", "b.fixed",
                            "a.update", "b.update", "a.animation", "b.animation", "a.late", "b.late"));

    scene().findNamed("b")->destroy();
    scene().find<Tracer>()->invoke(0, [] { trace.push_back("call"); });
    Time::timeScale = 0;
    trace.clear();
    step();
    // With time at a standstill there is no fixed update, but the rest still runs. The call with
    // zero delay comes between update and animation, and b, though already destroyed, takes part
    // until the frame ends.
    EXPECT_THAT(trace, ElementsAre("a.update", "b.update", "call", "a.animation", "b.animation", "a.late", "b.late",
                                   "b.disable", "b.destroy"));
}

TEST_F(Frame, ACopyIsAwakeAtOnceAndStartsBeforeItIsDrawn) {
    Template source{"bomb", [](Object& bomb) { bomb.attach<Tracer>().label = "built"; }};
    source.with<Counter>();
    // Awake runs inside instantiate, before the new label is set, hence "built" for two callbacks
    // and "set" for the rest. A copy made during the update round gets no update of its own in
    // that frame.
    scene().add("spawner").with<EachFrame>([&] { instantiate(source).get<Tracer>().label = "set"; });
    step();
    EXPECT_THAT(trace, ElementsAre("built.awake", "built.enable", "set.start", "set.animation", "set.late"));
    EXPECT_TRUE(scene().findNamed("bomb(Clone)")->find<Counter>());
}

TEST_F(Frame, ADeadHandleEndsOnlyItsOwnCallback) {
    const Ref<Object> target = scene().add("target");
    target->destroy();
    step();
    scene().add("takes its slot");
    // A newer object must not bring an old handle back to life.
    EXPECT_FALSE(target);

    int later = 0;
    // The first action uses the dead handle and is cut short with a logged error; the second
    // component on the same object must still run.
    scene().add("user").with<EachFrame>([&] { target->setActive(false); }).with<EachFrame>([&] { ++later; });
    step();
    expectError("dead handle");
    EXPECT_EQ(later, 1);
}

TEST_F(Frame, RoutinesKeepGameTimeAndEndWithDeactivationWhileDelayedCallsGoOn) {
    Counter& counter = scene().add("counter").attach<Counter>();
    counter.startRoutine(counter.tick(0.5f));
    wait(1);
    EXPECT_EQ(counter.count, 3);

    Time::timeScale = 0;
    wait(1);
    EXPECT_EQ(counter.count, 3);

    Time::timeScale = 1;
    // The calls come at 0.25, 0.375 and so on up to 1, which makes seven in the second that
    // follows: 3 + 7 * 100 = 703. Deactivating the object ends the tick routine, and activating it
    // again does not restart it, or the count would be higher.
    const TaskId repeating = counter.invokeRepeating(0.25f, 0.125f, [&] { counter.count += 100; });
    counter.object().setActive(false);
    wait(1);
    counter.stop(repeating);
    counter.object().setActive(true);
    wait(1);
    EXPECT_EQ(counter.count, 703);
}

TEST_F(Frame, ARoutineCanWaitForAnotherAndForACondition) {
    Time::timeScale = 0;
    Counter& counter = scene().add("counter").attach<Counter>();
    const TaskId task = counter.startRoutine(counter.nested());
    wait(2);
    EXPECT_EQ(counter.count, 2);
    Time::timeScale = 1;
    step();
    EXPECT_EQ(counter.count, 20);
    EXPECT_FALSE(counter.isRunning(task));
}

TEST_F(Frame, ARoutineMayPullTheGroundFromUnderItself) {
    const std::function<void(Counter&)> ways[] = {
        [](Counter& self) { self.object().destroy(); },
        [](Counter& self) { self.remove(); },
        [](Counter& self) { self.object().setActive(false); },
        [](Counter& self) { self.stopAllRoutines(); },
        [](Counter&) { Scenes::load("Test"); },
    };
    // The routine starts, performs the action on a later frame and is then given another frame in
    // which it would report a failure if it were still alive.
    for (const auto& way : ways) {
        Counter& counter = scene().add("counter").attach<Counter>();
        counter.startRoutine(counter.leave([&] { way(counter); }));
        step(3);
    }
}

TEST_F(Frame, OnlyPersistentRootsSurviveAHeldBackgroundLoad) {
    Scenes::define("Next", [](Scene&) {});
    const Ref<Object> kept = scene().add("kept"), passenger = kept->add("passenger"), local = scene().add("local");
    const Ref<Object> attached = local->add("attached");
    kept->keepAcrossScenes();
    // Has no effect on a child: attached goes with its parent, whereas passenger survives because
    // its root is kept.
    attached->keepAcrossScenes();

    const auto loading = Scenes::loadInBackground("Next");
    loading->allowActivation = false;
    step(5);
    // A held load waits at 0.9 and leaves the current scene in place; the last tenth comes with
    // activation, one step after it is allowed.
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_EQ(scene().name(), "Test");

    loading->allowActivation = true;
    step();
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_TRUE(kept && passenger && loading->done);
    EXPECT_FALSE(local || attached);
}

TEST_F(Frame, FarewellCallbacksMayBuildAndDestroy) {
    struct Messy : Behaviour {
        Ref<Object> other;
        void onDestroy() override {
            // What is destroyed or added during the farewell, including a child and a component on
            // the dying object itself, must be gone in the same frame, so the count returns to
            // where it began.
            other->destroy();
            object().add("late child").with<Tracer>();
            object().with<Tracer>();
        }
    };
    const int before = scene().objectCount();
    Messy& messy = scene().add("messy").attach<Messy>();
    messy.other = scene().add("other");
    messy.object().destroy(0.5f);
    wait(0.4f);
    EXPECT_EQ(scene().objectCount(), before + 2);
    wait(0.2f);
    EXPECT_EQ(scene().objectCount(), before);
    EXPECT_FALSE(scene().find<Tracer>());
}

TEST_F(Frame, SearchFindsInterfacesOnActiveObjectsAndMessagesReachReceivers) {
    struct Bell {
        virtual ~Bell() = default;
        std::string rung;
    };
    struct Doorbell : Behaviour, Bell {
        Doorbell() {
            receive("Ring", [this](const Message& message) { rung = message.text; });
        }
    };
    scene().add("off").with<Doorbell>().inactive();
    Object& door = scene().add("door").with<Counter>().with<Doorbell>();
    door.sendMessage("Ring", {.text = "twice"});
    door.sendMessage("Knock");

    // Bell is no Behaviour, so the search goes by the interface. The inactive object was added
    // first and its bell never rang, so reading "twice" proves it was passed over.
    const Ref<Bell> bell = scene().find<Bell>();
    EXPECT_EQ(bell->rung, "twice");
    EXPECT_TRUE(Log::contains("\"Knock\" has no receiver"));
    door.destroy();
    step();
    EXPECT_FALSE(bell);
}

TEST_F(Frame, ReparentingKeepsTheWorldTransformEvenUnderAMirror) {
    Object& parent = scene().add("parent", {1, 2, 3}).scaled(-2, 2).rotated(30);
    Object& child = scene().add("child", {4, 5, 6}).rotated(10);
    const Vec3 tip = child.toWorld({1, 0.5f});
    child.setParent(parent);
    EXPECT_NEAR((child.toWorld({1, 0.5f}) - tip).length(), 0, 1e-4);
    EXPECT_NEAR(child.angle(), 10, 1e-3);

    // A move of the parent by 1 along x carries the child from 4 to 5.
    parent.setPosition({2, 2, 3});
    EXPECT_NEAR(child.position().x, 5, 1e-4);

    // A parent of zero size has no inverse, so the local position cannot be solved for, but it
    // must still be finite.
    parent.scaled(0);
    child.setPosition({7, 7, 7});
    EXPECT_TRUE(child.localPosition().isFinite());
}

}  // namespace
}  // namespace mire
