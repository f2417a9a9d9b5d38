/*
 * Plays effects and sprite behaviours in a live test scene, advances it by frames or seconds, then
 * reads the objects back. Whatever may vanish is held as a Ref, which tests false once its target
 * is destroyed, so removal can be checked directly. Waits are often split to put one check shortly
 * before an expected change and one shortly after.
 */
#include "engine/draw/sprite.h"
#include "shell/effects/blur.h"
#include "shell/effects/glimmer.h"
#include "shell/effects/self_ending.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, EverySharedEffectPlaysAndRemovesItself) {
    using namespace Effects;
    for (const Template& effect :
         {pop(), explosion(), bombBlast(), hitSpark(), dustPuff(), splash(), feathers(), confetti()}) {
        // Everything but "pop" plays with scaled time stopped, so those effects can only finish if
        // they run on unscaled time.
        Time::timeScale = effect.name == "pop" ? 1 : 0;
        const Ref<Object> copy = instantiate(effect);
        wait(0.2f);
        EXPECT_TRUE(copy) << effect.name;
        wait(2.5f);
        EXPECT_FALSE(copy) << effect.name;
    }
}

TEST_F(EffectsTest, OnlyWhatHasBeenSeenIsDestroyedForLeavingTheView) {
    const auto rockAt = [](float x) -> Ref<Object> {
        return scene().add("rock", {x, 0}).with<Sprite>("fx/bomb").with<DestroyUponBecomingInvisible>();
    };
    const Ref<Object> seen = rockAt(0), unseen = rockAt(50);
    // This frame lets the rock at 0 be seen before it is moved out; the one at 50 starts outside
    // the view.
    step();
    SetPosX(*seen, 50);
    wait(0.9f);
    EXPECT_TRUE(seen);
    wait(0.2f);
    EXPECT_TRUE(!seen && unseen);
}

TEST_F(EffectsTest, SparklesKeepToTheirDiscAndTheirDepth) {
    Object& gem = scene()
                      .add("gem", {5, 5})
                      .with<GlimmerFX>(
                          GlimmerFX::Options{.glimmerRadius = 0.5f, .glimmerSize = 2, .glimmerCentreOffset = {0, 1}});
    step(30);
    ASSERT_EQ(gem.childCount(), 2);
    EXPECT_NEAR(gem.child(0).localScale().x, 2, 0.3f);
    wait(20);
    // The disc's centre is the gem's {5, 5} plus the offset {0, 1}.
    EXPECT_LE(distance(gem.child(0).position().xy(), {5, 6}), 0.5f);
    EXPECT_FLOAT_EQ(gem.child(0).position().z, -0.1f);
}

TEST_F(EffectsTest, BlurRampsUpAndSharpenSwitchesOff) {
    Object& backdrop = scene().add("backdrop").with<Sprite>().with<Blur>();
    wait(0.4f);
    EXPECT_EQ(backdrop.get<Sprite>().material.size, 3);
    backdrop.get<Blur>().sharpen = true;
    wait(0.25f);
    EXPECT_TRUE(backdrop.activeSelf());
    wait(0.1f);
    EXPECT_FALSE(backdrop.activeSelf());
}

TEST_F(EffectsTest, MotionBlurTrailsAMoveButNotAJump) {
    auto& blur = scene().add("ball").with<Sprite>().attach<FakeMotionBlur>(4);
    step();
    MoveX(blur.object(), 1);
    step();
    for (int k = 0; k < 4; ++k) {
        // After a move of 1, copies 0 to 3 sit at 8/7, 6/7, 4/7 and 2/7, so the first is slightly
        // ahead of the ball.
        EXPECT_NEAR(blur.objects[k]->position().x, 1 - (2 * k - 1) / 7.f, 1e-4f);
        EXPECT_NEAR(blur.objects[k]->get<Sprite>().color.a, 0.4f - 0.1f * k, 1e-4f);
    }
    MoveX(blur.object(), 5);
    step();
    EXPECT_EQ(blur.objects[3]->position().x, 6);
}

}  // namespace
}  // namespace mire
