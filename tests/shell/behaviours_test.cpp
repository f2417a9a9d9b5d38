/*
 * Puts single behaviours on bare objects, lets a little time pass and compares the result with
 * values worked out by hand. Tests advance by step() for frames or wait() for seconds, and several
 * stop time through Time::timeScale to see which behaviours carry on regardless. The current
 * world, the main camera and the window's size are shared state that some tests change before
 * looking again.
 */
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/physics/rigidbody.h"
#include "shell/behaviours/colour.h"
#include "shell/behaviours/draw_poly.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/behaviours/layout.h"
#include "shell/behaviours/patterns.h"
#include "shell/behaviours/placement.h"
#include "shell/behaviours/relays.h"
#include "shell/behaviours/replacer.h"
#include "shell/behaviours/visibility.h"
#include "shell/extension_methods.h"
#include "support/engine_test.h"

namespace mire {
namespace {

class BehavioursTest : public EngineTest {
protected:
    // The world is global, so a test that moves it would otherwise affect the ones that follow.
    ~BehavioursTest() override { OverworldGlobals::currentWorld = Worlds::FARM; }
};

TEST_F(BehavioursTest, IdleBobMovesAboutItsStartPose) {
    Object& lily = scene()
                       .add("lily", {3, 2})
                       .scaled(2, 1)
                       .with<IdleBob>(IdleBob::Options{.moveAmount = {0, 1}, .moveSpeed = {0, kPi}});
    wait(0.5f);
    // With a speed of pi the sine reaches its peak after half a second, so the lily is a full 1
    // above its start: 2 + 1 = 3.
    EXPECT_NEAR(distance(lily.position().xy(), {3, 3}), 0, 1e-3f);
    EXPECT_EQ(lily.localScale(), Vec3(1.5f, 1.5f, 1));
}

TEST_F(BehavioursTest, SwayBendsLaterBonesMoreAndRestsDuringAPause) {
    Object& stem = scene().add("stem").with<Sway>(2, 0.5f);
    Object& tip = stem.add("tip");
    step(5);
    EXPECT_NE(stem.angle(), 0);
    // Angles wrap at 360, so both are turned into signed differences from 0 before they are
    // compared.
    EXPECT_NEAR(deltaAngle(0, tip.localAngles().z), 3 * deltaAngle(0, stem.angle()), 1e-2f);
    const float before = tip.angle();
    Time::timeScale = 0;
    wait(1);
    EXPECT_EQ(tip.angle(), before);
}

TEST_F(BehavioursTest, SpinsAboutYCarryOnPastAQuarterTurn) {
    Object &steady = scene().add("a").with<IdleMotion::Rotate>(), &own = scene().add("b").with<RotateY>(100);
    wait(1.8f);
    // At 100 degrees a second, 1.8 seconds make half a turn, which takes a point at x 1 to x -1.
    for (Object* coin : {&steady, &own}) EXPECT_NEAR(coin->toWorld({1, 0}).x, -1, 0.01f);
}

TEST_F(BehavioursTest, MidgroundKeepsItsStripBesideTheCamera) {
    Object& layer = scene().add("layer", {10, 1});
    Object& strip = layer.add("strip");
    layer.with<Midground>(strip);
    SetPos(Camera::main().object(), {20, 6});
    // The camera is at x 20. A strip to its left moves right by 9.4, 5 to 14.4; one to its right
    // moves left by as much, 21 to 11.6; one exactly level with it stays.
    for (const auto& [from, to] : {std::pair{5.f, 14.4f}, {21.f, 11.6f}, {20.f, 20.f}}) {
        SetPosX(strip, from);
        step();
        EXPECT_NEAR(strip.position().x, to, 1e-4f);
    }
    // Only the strip moves, not the layer that carries the behaviour.
    EXPECT_EQ(layer.position(), Vec3(10, 1));
}

TEST_F(BehavioursTest, PanelsSlideToTheirSidesEvenWhilePaused) {
    Time::timeScale = 0;
    Object& entering = scene().add("a").with<EnterFromSide>(true, 2, Curve::linear());
    Object& hugging = Camera::main().object().add("b").with<MoveIfDesert>(1, 2);
    step(10);
    // After ten frames the panel is still 6.5 to the left of where it belongs, although time
    // stands still.
    EXPECT_NEAR(entering.position().x, 2 - 6.5f, 0.01f);
    // The world changes while the scene is running, so the panel must notice it without being made
    // anew.
    OverworldGlobals::currentWorld = Worlds::DESERT;
    wait(1);
    EXPECT_EQ(entering.position().x, 2);
    EXPECT_NEAR(hugging.position().x, Camera::main().halfSize().x - 1, 0.01f);
}

TEST_F(BehavioursTest, LayoutFollowsTheShapeOfTheView) {
    Object& any = scene().add("any").with<AlignGUI>(AlignOptions{}.withX(6, 4));
    Object& wide = scene().add("wide").with<AlignGUIWide>(AlignOptions{}.withX(6, 4));
    Object& grown = scene().add("grown").with<AlignGUI>(AlignOptions{}.withScale(1, 0.5f));
    Object& held = scene().add("held").with<AlignGUI>(AlignOptions{}.withScale(1, 0.5f).holdingScaleWhenWider());
    Object& text = scene().add("text").with<Label>("text").with<ScaleTextboxToSide>(2, -1);
    // The values for 1200 and 1600 pixels fix a straight line that goes on to 2000: x 4, 6, 8. The
    // wide variant stays at 0 in the narrow view, and the held scale stops at 1 in the widest.
    for (const auto& [width, x, wideX, scale, heldScale] :
         {std::tuple{1200, 4, 0, 0.5f, 0.5f}, {1600, 6, 6, 1.f, 1.f}, {2000, 8, 8, 1.5f, 1.f}}) {
        Screen::fitWindow(width, 900);
        step();
        EXPECT_NEAR(any.position().x, x, 0.01f);
        EXPECT_NEAR(wide.position().x, wideX, 0.01f);
        EXPECT_NEAR(grown.localScale().y, scale, 0.01f);
        EXPECT_NEAR(held.localScale().y, heldScale, 0.01f);
        // The view is 10 units high, so a width of 1600 gives 17.78. Margins of 2 on the left and
        // 1 on the right leave 14.78 for the text and move its middle to 0.5.
        EXPECT_NEAR(text.get<Label>().style().box.x, width / 90.f - 3, 0.01f);
        EXPECT_NEAR(text.position().x, 0.5f, 0.01f);
    }
}

TEST_F(BehavioursTest, APauseHidesElementsButNotInTheFirstSecond) {
    Object& bar =
        scene().add("bar", {0, 4}).with<HideIfMenuShowing>(HideIfMenuShowing::Options{.anim = Curve::linear()});
    Object& hint = scene().add("hint");
    scene().add("hider").with<HideIfTimeStopped>(hint);
    for (const bool first : {true, false}) {
        Time::timeScale = 0;
        wait(0.25f);
        EXPECT_NEAR(bar.position().y, 5.15f, 0.01f);
        // The first pause falls within the first second, so the hint stays. The second begins
        // after 1.75 seconds and hides it. The bar moves away in both.
        EXPECT_EQ(hint.activeSelf(), first);
        Time::timeScale = 1;
        wait(1.5f);
        EXPECT_EQ(bar.position().y, 4);
        EXPECT_TRUE(hint.activeSelf());
    }
}

TEST_F(BehavioursTest, OnlyTheEveryFrameWorldTestFollowsTheDuck) {
    Object& once = scene().add("once").with<HideForWorlds>(std::vector{Worlds::FARM});
    Object& inside = scene().add("inside");
    scene().add("always").with<HideIfOutOfWorld>(inside, std::vector{Worlds::CITY});
    step();
    EXPECT_FALSE(inside.activeSelf());
    OverworldGlobals::currentWorld = Worlds::CITY;
    step();
    EXPECT_TRUE(inside.activeSelf());
    // The first object made its choice in the farm and keeps it after the world has changed.
    EXPECT_FALSE(once.activeSelf());
}

struct Listener : Behaviour {
    std::string heard;
    Listener() {
        // Names are appended, so a message that came twice would show up as a doubled name.
        receive("Trigger", [this](const Message& message) { heard += message.object->name; });
    }
};

TEST_F(BehavioursTest, TriggerSenderPassesOnWhatEnters) {
    auto& listener = scene().add("listener").attach<Listener>();
    scene().add("net").with<BoxCollider>(Vec2{1, 1}, kTrigger).with<TriggerSender>(listener.object());
    // The coin starts above the net and falls into it by gravity alone.
    scene().add("coin", {0, 2}).with<Rigidbody>().with<CircleCollider>();
    wait(1);
    EXPECT_EQ(listener.heard, "coin");
}

TEST_F(BehavioursTest, ReplacerSwapsActiveMatchesOnceEach) {
    Object& parent = scene().add("parent").scaled(2);
    const Ref<Object> old = parent.add("big tree 2", {1, 0});
    // Its name matches as well, but it goes with its parent and must not get a replacement of its
    // own.
    old->add("tree top");
    const Ref<Object> capital = scene().add("Tree"), dormant = scene().add("tree").inactive();
    scene().add("replacer").with<Replacer>("tree", Template{"new tree", [](Object&) {}});
    step();
    // The reference to the replaced object turns empty, while a name with a capital letter and an
    // inactive object are left alone.
    EXPECT_TRUE(!old && capital && dormant);
    ASSERT_EQ(parent.childCount(), 1);
    EXPECT_EQ(parent.child(0).position(), Vec3(2, 0));
    // The new object keeps the old place, 1 doubled by the parent to 2, but not the parent's
    // scale.
    EXPECT_EQ(parent.child(0).worldScale().x, 1);
}

TEST_F(BehavioursTest, FadeInWaitsForItsParentAndCanBeReversed) {
    Object& parent = scene().add("parent").scaled(0);
    Sprite& sprite = parent.add("dimmer").with<FadeIn>(2, 0.8f).attach<Sprite>();
    wait(0.5f);
    // A parent of scale 0 holds the fade back; it begins only once the parent has grown.
    EXPECT_LT(sprite.color.a, 0.05f);
    parent.scaled(1);
    wait(0.5f);
    EXPECT_EQ(sprite.color.a, 0.8f);
    sprite.object().get<FadeIn>().fadeOut = true;
    wait(0.5f);
    EXPECT_EQ(sprite.color.a, 0);
}

TEST_F(BehavioursTest, DrawPolyFollowsItsCollider) {
    Object& shape = scene().add("shape").with<PolygonCollider>().with<Mesh>().with<DrawPoly>();
    // The first two outlines are the same square in opposite directions, and both give clockwise
    // triangles. The third has a notch and needs three triangles. Points on one line or no points
    // at all give none, and must also clear what the shape before them left in the mesh.
    const std::pair<std::vector<Vec2>, std::vector<int>> cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        {{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, {3, 1, 0, 0, 4, 3, 3, 2, 1}},
        {{{0, 0}, {1, 1}, {2, 2}}, {}},
        {{}, {}},
    };
    for (const auto& [outline, triangles] : cases) {
        shape.get<PolygonCollider>().setPoints(outline);
        step();
        EXPECT_EQ(shape.get<Mesh>().triangles, triangles);
    }
}

TEST_F(BehavioursTest, NoiseSlidesAPixelAFrameAndDotsCountWholeUnits) {
    auto& noise = scene().add("mist").with<Sprite>().attach<PerlinNoise>(
        NoiseOptions{.pixWidth = 6,
                     .pixHeight = 2,
                     .xOrg = 0.3f,
                     .speed = {10, 0},
                     .colors = {{{0, Color{0, 0, 0}}, {1, Color{}}}}});
    Line& line = scene().add("path").with<DottedLine>(std::vector<Vec2>{{0, 0}, {3.9f, 0}}).attach<Line>();
    step();
    // A copy, because the next frame writes over the same pixels.
    const std::vector<Color> before = noise.pix;
    step();
    EXPECT_NE(noise.pix[0].r, before[0].r);
    // One frame shifts the noise by one pixel, so the first pixel now shows what the second did.
    EXPECT_NEAR(noise.pix[0].r, before[1].r, 1e-4f);
    // A length of 3.9 is rounded down to 3 dots.
    EXPECT_EQ(line.tiles, 3);
}

}  // namespace
}  // namespace mire
