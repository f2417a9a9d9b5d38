/*
 * Opens the BehaviourShelf scene, where behaviours stand as named props, and checks what each does
 * to its object over time or after a click. The helper prop finds a prop by name, and effects
 * lists what a prop has spawned. Time passes only through step, wait and waitUntil or inside the
 * helpers, so the order of waits and checks is part of each case.
 */
#include <gmock/gmock.h>

#include "core/player_info.h"
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "look/blink.h"
#include "look/duck_look.h"
#include "shell/behaviours/patterns.h"
#include "shell/input/gamepad_detector.h"
#include "support/game_test.h"

namespace mire {
namespace {

struct BehaviourShelf : GameTest {
    static Object& prop(std::string_view name) {
        const Ref<Object> found = scene().findNamed(name);
        // Throwing names the missing prop, where following an empty reference would not.
        if (!found) throw std::runtime_error(fmt::format("the shelf has no {}", name));
        return *found;
    }
    /// The effects that a cell's source has made and that are still there.
    static std::vector<Ref<Object>> effects(std::string_view cell) {
        std::vector<Ref<Object>> made = prop(cell).children();
        // An object marked for removal can still be among the children, so it is left out of the
        // count.
        std::erase_if(made, [](const Ref<Object>& child) { return child->isDoomed(); });
        return made;
    }
};

TEST_F(BehaviourShelf, EachBehaviourThatTheGameLeavesUnusedDoesItsWorkThere) {
    // The colour has to be set before the scene opens, as the prop is checked without any further
    // step.
    PlayerInfo::colourId = 3;
    open("BehaviourShelf");
    EXPECT_EQ(prop("MatchPlayerColour").get<Sprite>().color, DuckColours::colours[3]);
    EXPECT_FALSE(prop("GamepadDetector").findChild("detector")) << "the detector takes its object away as it starts";
    EXPECT_FALSE(GamepadDetector::gamepadMode);
    EXPECT_TRUE(prop("GamepadDetector").activeSelf()) << "so the pointer's message stays up";
    EXPECT_FLOAT_EQ(prop("AlignGUIWide").localScale().x, 1.6f) << "stretched in a 16:9 view";
    // A polygon with n corners splits into n - 2 triangles of three indices each: (6 - 2) * 3 =
    // 12.
    EXPECT_EQ(prop("DrawPoly").get<Mesh>().triangles.size(), 12u) << "four triangles for its six corners";

    const Ref<Blink3D> blink = prop("Blink3D").findInChildren<Blink3D>();
    ASSERT_TRUE(blink);
    wait(1);
    EXPECT_FALSE(blink->blinking) << "its first blink comes a tenth of a second after a plain blink's";
    // Together with the check above, this places the first blink between 1 and 1.2 seconds. The
    // checks that follow rely on this time having passed.
    EXPECT_TRUE(waitUntil([&] { return blink->blinking; }, 0.2f));

    EXPECT_FLOAT_EQ(prop("Blur").get<Sprite>().material.size, 3);
    EXPECT_TRUE(prop("Animate2").child("done").activeSelf()) << "the end of its bounce shows the heart";
    EXPECT_FLOAT_EQ(prop("Animate2").localScale().x, 1);
    // A copy, since a reference would show the new picture after the step and the two would match.
    const std::vector<Color> clouds = prop("PerlinNoise").get<PerlinNoise>().pix;
    step();
    EXPECT_EQ(clouds.size(), 24u * 24);
    EXPECT_NE(prop("PerlinNoise").get<PerlinNoise>().pix, clouds) << "the clouds drift";

    Camera::main().object().setPosition({3, 0, -10});
    step();
    // The expected place is worked out from the moved camera, 1.2 units inside the right edge of
    // its view.
    EXPECT_FLOAT_EQ(prop("AlignToSide").position().x, Camera::main().viewportToWorld({1, 0}).x - 1.2f);
}

TEST_F(BehaviourShelf, TheSelfEndingEffectsEndAtTheEventsOfTheirClips) {
    open("BehaviourShelf");
    wait(0.5f);
    // At half a second the first puff is still there, and half a second later it is gone. Counting
    // from a puff at 0, the next come at 1.2, 2.4, 3.6 and 4.8 s, so at the last check, about 5 s
    // in, one is alive again.
    ASSERT_EQ(effects("EffectRemoveSelf").size(), 1u);
    const Ref<Object> spark = effects("stoper").at(0)->child("spark");
    wait(0.5f);
    EXPECT_TRUE(effects("EffectRemoveSelf").empty()) << "the puff took its whole effect away";
    EXPECT_EQ(spark->get<Animator>().speed, 0) << "frozen";
    EXPECT_NEAR(spark->localAngles().z, 180, 5) << "half way round";

    wait(2);  // the next spark hides itself, and the one after that deletes its effect
    ASSERT_EQ(effects("stoper").size(), 1u) << "the frozen one has been taken away";
    EXPECT_FALSE(effects("stoper").at(0)->child("spark").activeSelf());
    wait(2);
    EXPECT_TRUE(effects("stoper").empty());
    EXPECT_EQ(effects("EffectRemoveSelf").size(), 1u) << "a new puff every 1.2 s";
}

TEST_F(BehaviourShelf, TheMenuClosesWithoutAnErrorAndItsTwoOpenersBringItBack) {
    open("BehaviourShelf");
    Object& cell = *prop("ClickToCloseMenu").parent();
    const Sprite& backdrop = cell.child("blur").get<Sprite>();
    // Stops time as an open menu does, so that closing it can be seen to start time again.
    Time::timeScale = 0;
    click("ClickToCloseMenu");
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(cell.child("menu").activeSelf() || cell.child("blur").activeSelf());

    click("ClickToSetActive");
    EXPECT_TRUE(cell.child("blur").activeSelf());
    // The sprite reference was taken before the menu closed and still shows the current blur.
    EXPECT_LT(backdrop.material.size, 1) << "the blur ramps up again from sharp";
    click("ClickShowAndHide");
    EXPECT_TRUE(cell.child("menu").activeSelf());
    EXPECT_FALSE(cell.child("blur").activeSelf());
}

TEST_F(BehaviourShelf, TheGearOpensAndClosesItsDrawerAndTheHouseGoesToTheOverworld) {
    open("BehaviourShelf");
    Object& drawer = prop("ClickToSettings").parent()->child("drawer");
    for (const float scale : {1, 0, 1}) {
        click("ClickToSettings");
        wait(0.3f);
        EXPECT_FLOAT_EQ(drawer.localScale().x, scale);
        // Open, the gear stands at 270 degrees, a quarter turn back from 0; closed, it returns to
        // 0.
        EXPECT_NEAR(prop("ClickToSettings").localAngles().z, scale == 1 ? 270 : 0, 1e-3f);
    }
    click("ClickToReturnToOverworld");
    EXPECT_EQ(scene().name(), "Overworld");
}

}  // namespace
}  // namespace mire
