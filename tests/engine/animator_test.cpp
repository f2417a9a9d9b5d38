/*
 * Checks how the animator plays clips on a small tree of objects: poses, blending, events, clocks
 * and faults. The fixture builds a bird with a body, a wing and a tip, and parses the clips below
 * for it. The tests then play a state, step the engine by chosen times and compare the wing's pose
 * or the letters that a listener has gathered.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/data.h"
#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using testing::HasSubstr;

// The clip flap gives no length and lasts one second. Its track values build on the rest pose:
// angle and x are added, scale is multiplied. The events of beat stand out of order on purpose,
// since they must be sent by time, as abc. The empty idle has no tracks, so playing it brings the
// rest pose back.
constexpr std::string_view kClips = R"(
[idle]
[flap]
wing.angle = { linear = [0, -40] }
wing.x = { linear = [[0, 0], [0.5, 1]] }
wing.scale = 2
wing.color = "#ff0000"
wing.sprite = ["fx/dot", "fx/star"]
body.alpha = 0.5
"body/wing/tip".active = false
[beat]
length = 0.5
events = [[0.5, "note", "c"], [0, "note", "a"], [0.25, "note", "b"]]
[beats]
like = "beat"
loop = true
[intro]
length = 0.1
next = "beat"
events = [[0.1, "note", "i"]]
)";

// Gathers the text of each "note" message in order, so a string such as "abc" shows both which
// events came and when.
struct Listener : Behaviour {
    std::string heard;
    std::function<void()> reaction;

    Listener() {
        receive("note", [this](const Message& message) {
            heard += message.text;
            // Runs while the message is still being delivered, which lets a test change the
            // animator in the middle of a frame.
            if (reaction) reaction();
        });
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        load([this](Scene& scene) {
            Object& bird = scene.add("bird");
            // The chain ends on the wing, not the body, and gives it an uneven rest pose: place
            // (3, 4), angle 10, mirrored in x. A track that replaced these values instead of
            // building on them would show.
            wing = bird.add("body")
                       .with<TintGroup>()
                       .add("wing", {3, 4})
                       .rotated(10)
                       .scaled(-1, 1)
                       .with<Sprite>("fx/leaf");
            wing->add("tip");
            listener = bird.attach<Listener>();
            animator = bird.attach<Animator>().addClips(Data::parse(kClips, "clips"));
        });
    }

    Ref<Object> wing;
    Ref<Listener> listener;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TracksPlayAboutTheRestPoseAndReturnToIt) {
    const Sprite& sprite = wing->get<Sprite>();
    animator->play("flap");
    engine->step(0.25f);
    // At 0.25 s the x track is halfway to its key at 0.5, so 0.5 is added to the resting 3.
    EXPECT_EQ(wing->localPosition(), Vec3(3.5f, 4));
    EXPECT_EQ(wing->localScale(), Vec3(-2, 2, 1));
    // The red is the wing's own track; the half alpha comes from the TintGroup of the body above
    // it.
    EXPECT_EQ(sprite.shownColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(sprite.image.name(), "fx/dot");
    EXPECT_FALSE(wing->child("tip").activeSelf());

    wing->setLocalPosition({3.5f, 7});  // y has no track, so it is the game's
    engine->step(1.25f);
    // The time runs on past the end, 0.25 + 1.25 = 1.5, while the pose is held on the last keys.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.5f);
    // The rest angle 10 less 40 is -30, which reads as 330.
    EXPECT_FLOAT_EQ(wing->localAngles().z, 330);
    EXPECT_EQ(sprite.image.name(), "fx/star");

    animator->crossFade("idle", 1);
    engine->step(0.5f);
    // Halfway from 330 to 370, which is the resting 10 reached by the shorter way round.
    EXPECT_FLOAT_EQ(wing->localAngles().z, 350);
    engine->step(0.5f);
    // x goes back to the rest pose, but y keeps the 7 that was set from outside.
    EXPECT_EQ(wing->localPosition(), Vec3(3, 7));
    EXPECT_FLOAT_EQ(wing->localAngles().z, 10);
    EXPECT_EQ(wing->localScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(sprite.shownColor(), Color{});
    EXPECT_EQ(sprite.image.name(), "fx/leaf");
    EXPECT_TRUE(wing->child("tip").activeSelf());
}

TEST_F(AnimatorTest, EachEventIsSentOnceAtAnySpeed) {
    const struct {
        const char* state;
        // The start is a share of the clip, not seconds: 0.5 of beat is 0.25 s, right on event b,
        // which is still sent.
        float from, speed, frameSeconds;
        int frames;
        const char* heard;
    } cases[] = {
        {"beat", 0, 1, 0.125f, 12, "abc"},      // frames end exactly on events
        {"beat", 0, 100, 0.125f, 3, "abc"},     // one frame covers the clip
        {"beat", 0.5f, 1, 0.125f, 12, "bc"},    // from the middle
        {"beat", 0, 0, 0.125f, 3, ""},          // held on the first frame
        {"beats", 0, 1, 0.125f, 9, "abcabca"},  // frames end exactly on the seam
        {"beats", 0, 1, 1.f / 60, 65, "abcabca"},
        {"beats", 0, 9, 0.125f, 1, "abcabca"},      // several laps in one frame
        {"beats", 0.75f, -1, 0.125f, 8, "bacbac"},  // backwards
        {"intro", 0, 1, 0.4f, 1, "iab"},            // the rest of the frame goes to the next state
    };
    // Backwards from 0.75, beats starts at 0.375 s and runs one second down: it passes b and a,
    // wraps to c, then b, a and c again. In the intro case 0.1 s of the 0.4 s frame is used up by
    // intro, and the remaining 0.3 s of beat reaches a and b but not c.
    for (const auto& test : cases) {
        // The cases share one listener and one animator, so the letters, speed and state are set
        // anew for each.
        listener->heard.clear();
        animator->speed = test.speed;
        animator->play(test.state, test.from);
        for (int i = 0; i < test.frames; ++i) engine->step(test.frameSeconds);
        EXPECT_EQ(listener->heard, test.heard) << test.state << " at " << test.speed << " by " << test.frameSeconds;
    }
}

TEST_F(AnimatorTest, AReceiverThatChangesTheStateEndsTheOldOnesEvents) {
    listener->reaction = [this] {
        // True just once, as the string only grows; a test on the last letter would restart the
        // clip for ever.
        if (listener->heard == "ab") animator->play("beat");
    };
    animator->play("beat");
    engine->step(1);
    // The one-second frame covers the whole clip, yet c is dropped and the restarted clip sends
    // nothing until the next frame.
    EXPECT_EQ(listener->heard, "ab");
    engine->step(1);
    EXPECT_EQ(listener->heard, "ababc");
}

TEST_F(AnimatorTest, FollowsItsClockAndRewindsWhenDeactivated) {
    animator->play("flap");
    Time::timeScale = 0;
    engine->step(0.25f);
    EXPECT_EQ(animator->normalizedTime(), 0);
    animator->unscaledTime = true;
    engine->step(0.25f);
    // Fading to the state that is already playing leaves its time alone instead of starting it
    // over.
    animator->crossFade("flap", 0);
    EXPECT_EQ(animator->normalizedTime(), 0.25f);

    animator->object().setActive(false);
    animator->object().setActive(true);
    EXPECT_EQ(animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, SurvivesMissingStatesAndPieces) {
    animator->play("flap");
    // An unknown state is reported and flap goes on playing.
    animator->play("soar");
    expectError("soar");
    step();
    // The playing clip still has tracks for the wing, so the steps after this must cope with a
    // target that is gone.
    wing->destroy();
    step(2);
    EXPECT_EQ(animator->state(), "flap");

    // Looks the pieces up again, which is when the lost wing is noticed and reported.
    animator->rebind();
    step();
    expectError("is not there");
    step();  // and only once
}

TEST_F(AnimatorTest, FaultyClipsAreRefusedWithTheirLine) {
    // Each fault lands on the second line, after the [state] heading, so the message has to name
    // faulty:2. Among them are an unknown property, a misspelt key, times out of order, a key at 2
    // in a clip of one second, and bare values mixed with timed ones.
    for (const std::string fault :
         {"wing.spin = 1", "lenght = 2", "wing.x = [[0.5, 1], [0.2, 0]]", "wing.x = [[2, 1]]", "wing.x = []",
          "wing.x = { cubic = [1] }", "wing.x = [0, [1, 1]]", "events = [[3, 'late']]", "like = 'later'"}) {
        EXPECT_THAT([&] { animator->addClips(Data::parse("[state]\n" + fault, "faulty")); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("faulty:2")))
            << fault;
    }
}

TEST_F(AnimatorTest, TheGamesClipFilesLoad) {
    // Nothing is played; a file that cannot be parsed or holds a bad clip fails the test by
    // throwing.
    for (const std::string& file : Assets::list("animations")) animator->addClips(Data::load(file));
}

}  // namespace
}  // namespace mire
