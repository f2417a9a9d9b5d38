/*
 * Runs tweens on plain objects and compares position, scale and alpha at chosen moments. Animate
 * is built from a Tween and Animate2 from a TimedTween; both descriptions carry the target value,
 * duration and play mode, and the component applies them frame by frame. Most checks therefore
 * come just before or after a computed end, or partway along a linear curve where the value is
 * easy to work out.
 */
#include "engine/draw/sprite.h"
#include "engine/input/feed.h"
#include "shell/behaviours/click_actions.h"
#include "shell/tween/animate.h"
#include "shell/tween/animate2.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using TweenTest = EngineTest;
using enum TimedTween::AnimateProperty;

TEST_F(TweenTest, EachPlayModeTreatsItsEndsInItsOwnWay) {
    const auto slide = [](Tween tween) -> Object& {
        return scene().add("o").with<Animate>(tween.xTo(10, Curve::linear()));
    };
    Object &once = slide(Tween::once(1)), &loop = slide(Tween::loop(1)), &bounce = slide(Tween::bounce(1));
    // At 1.25 seconds of a one-second slide to 10, once has stopped at 10, loop is a quarter into
    // its second run at 2.5, and bounce is a quarter of the way back at 7.5.
    wait(1.25f);
    EXPECT_EQ(once.position().x, 10);
    // A finished once tween still reports playing, so the flag does not tell that the end was
    // reached.
    EXPECT_TRUE(once.get<Animate>().playing);
    EXPECT_NEAR(loop.position().x, 2.5f, 0.2f);
    EXPECT_NEAR(bounce.position().x, 7.5f, 0.2f);
    once.get<Animate>().Rewind();
    wait(1.25f);
    EXPECT_EQ(once.position().x, 0);
    // At 2.5 seconds the bounce is on its third leg, moving forward again.
    EXPECT_GT(bounce.get<Animate>().speed, 0);
}

TEST_F(TweenTest, APopInWaitsOutOfSightThenRunsThroughAPause) {
    Time::timeScale = 0;
    Object& box = scene().add("box").scaled(2).with<Animate>(Tween::popIn().after(0.11f));
    // At 60 frames a second, 0.11 seconds is 6.6 frames, so 7 are needed. The box stays at scale 0
    // for two more and shows on the next.
    step(7 + 2);
    EXPECT_EQ(box.localScale().x, 0);
    step();
    EXPECT_GT(box.localScale().x, 0);
    wait(0.4f);
    // The pop ends at the scale the object had before, not at 1.
    EXPECT_EQ(box.localScale(), Vec3(2, 2, 1));
}

TEST_F(TweenTest, AnyPressStartsAFadeOfAllSpritesBelow) {
    Object& root =
        scene().add("root").rotated(30).with<Animate>(Tween::once(0.1f).alphaTo(0).on(Tween::Events::onAnyPress));
    // The sprite is on a child added after the tween, and the fade must still reach it.
    Sprite& sprite = root.add("child").attach<Sprite>();
    wait(0.2f);
    EXPECT_EQ(sprite.color.a, 1);
    InputFeed::mouseButton(MouseButton::left, true);
    wait(0.2f);
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_EQ(root.angle(), 30);
}

TEST_F(TweenTest, SettingsDrawerOpensAndClosesInTurn) {
    // With no start event the tweens wait for the click. Each click reverses the last direction,
    // for the drawer and for the button's own tween alike.
    const Tween slide = Tween::once(0.1f).yTo(1).on(Tween::Events::none);
    Animate& drawer = scene().add("drawer").attach<Animate>(slide);
    auto& button = scene().add("button").with<Animate>(slide).attach<ClickToSettings>(drawer);
    for (const float y : {1, 0, 1}) {
        button.onMouseDown();
        wait(0.2f);
        EXPECT_EQ(drawer.object().position().y, y);
        EXPECT_EQ(button.object().position().y, y);
    }
}

TEST_F(TweenTest, ATimedBounceFiresItsEventOnlyOnce) {
    Object& lamp = scene().add("lamp").inactive();
    auto& tween = scene().add("o").attach<Animate2>(TimedTween::to(YAxis, 4, 0.5f)
                                                        .played(TimedTween::PlayMode::Bounce)
                                                        .then(TimedTween::PostAnimationEvent::Activate, lamp));
    // Half a second is only the top of the bounce. The event waits for the return leg, which ends
    // at one second.
    wait(0.5f);
    EXPECT_NEAR(tween.object().position().y, 4, 0.05f);
    EXPECT_FALSE(lamp.activeSelf());
    wait(0.6f);
    EXPECT_FALSE(tween.playing);
    EXPECT_TRUE(lamp.activeSelf());
    lamp.setActive(false);
    // The replay runs a full bounce again, but the event is spent and the lamp stays off.
    tween.Replay();
    wait(1.2f);
    EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(TweenTest, DestroyTakesTheTargetComponentOrElseTheOwnObject) {
    Object& other = scene().add("other");
    const Ref<Sprite> sprite = other.attach<Sprite>();
    // With a component as target only that component goes, and the tween's own object stays.
    // Without a target the own object is destroyed.
    const Ref<Object> spared = scene().add("a").with<Animate2>(
        TimedTween::to(Scale, 2, 0.1f).then(TimedTween::PostAnimationEvent::Destroy, *sprite));
    const Ref<Object> spent = scene().add("b").with<Animate2>(TimedTween::to(Scale, 2, 0.1f).thenDestroy());
    wait(0.2f);
    EXPECT_TRUE(spared);
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(spent);
}

TEST_F(TweenTest, BounceInRestartsWhenItIsEnabledAgain) {
    Time::timeScale = 0;
    auto& bounce = scene().add("o").scaled(-2, 3).attach<BounceIn>(30, 30);
    for (int run = 0; run < 2; ++run) {
        // On the first pass this changes nothing, as the component starts enabled. On the second
        // it starts the bounce again, because the component disables itself at the end.
        bounce.setEnabled(true);
        // The two counts of 30 frames make one second in all: still at zero height after 0.45
        // seconds, finished by 1.1, with the mirrored x scale kept.
        wait(0.45f);
        EXPECT_EQ(bounce.object().localScale().y, 0);
        wait(0.65f);
        EXPECT_EQ(bounce.object().localScale(), Vec3(-2, 3, 1));
        EXPECT_FALSE(bounce.enabled());
    }
}

}  // namespace
}  // namespace mire
