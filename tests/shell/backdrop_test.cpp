/*
 * Checks how backdrop descriptions are read, combined and refused, and that a built backdrop fills
 * the view. Most tests stop at the plan, which planOf() reads from text in the test itself; the
 * last builds a real scene and compares captured pictures.
 */
#include "shell/backdrop.h"

#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/system/window.h"
#include "shell/backdrop_plan.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using BackdropTest = EngineTest;

BackdropPlan planOf(const std::string& source) { return BackdropPlan::read(Data::parse(source, "test.toml")); }

TEST_F(BackdropTest, EveryWorldsFilesLoadWithThreeDepthsOrMore) {
    for (const std::string world : {"farm", "forest", "mountains", "desert", "swamp", "city", "cave"}) {
        for (const std::string& file : Assets::list("backdrops/" + world)) {
            EXPECT_GE(BackdropPlan::read(Data::load(file)).layers.size(), 3u) << file;
        }
    }
}

TEST_F(BackdropTest, AFileReplacesAndDropsTheLayersOfItsBases) {
    // The plan takes its layers from two bases, drops one by name and gives its own version of
    // another.
    const BackdropPlan plan = planOf(R"(
        base = ["farm/far", "sky/night"]
        without = "fields"
        layer.hills = { strip = "scenery/farm/meadow", z = 61 })");
    const auto named = [](const char* name) { return testing::Field(&BackdropLayer::name, name); };
    // Exactly one layer may bear the name: the file's own takes the place of the base's and is not
    // added beside it.
    EXPECT_THAT(plan.layers, testing::Contains(named("hills")).Times(1));
    EXPECT_THAT(plan.layers, testing::Not(testing::Contains(named("fields"))));
    EXPECT_EQ(plan.layers.back().z, 61);
    EXPECT_EQ(plan.sky, BackdropPlan::load("sky/night").sky);
}

TEST_F(BackdropTest, AWrongLayerIsRefusedWithItsReason) {
    // Pairs a faulty layer with a part of the message it must cause. Apart from the fault in
    // question the values are plausible, so that the expected complaint is the one that comes up.
    const std::pair<std::string, std::string> cases[] = {
        {"strip = 'scenery/farm/nothing', z = 60", "no sprite"},
        {"strip = 'ui/coin', z = 60, paralax = 1", "unknown key"},
        {"strip = 'ui/coin', z = 100", "behind the sky"},
        {"strip = 'ui/coin', z = 60, scale = 0", "above 0"},
        {"props = [['ui/coin', 1]], z = 60", "a prop is"},
        {"scatter = 'ui/coin', count = 2, clear = 18, z = 60", "room"},
        {"z = 60", "one of"},
    };
    for (const auto& wrong : cases) {
        // The sky is given, so the lack of one cannot be what is refused.
        EXPECT_THAT([&] { planOf("sky = '#ffffff'\nlayer.a = { " + wrong.first + " }"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(wrong.second)));
    }
}

TEST_F(BackdropTest, LeavesNoGapWhereverTheCameraGoes) {
    const Window window({.width = 420, .height = 180, .offscreen = true, .title = {}, .icon = {}});
    load([](Scene& built) { addBackdrop(built, "farm/stage"); });
    Camera& camera = scene().camera();
    const auto shotOver = [&](Color background) {
        camera.backgroundColor = background;
        return Graphics::capture().rgb;
    };
    // The places include far sideways, high above and far below, and the sizes run from a close
    // view to a very wide one.
    for (const Vec2 eye : {Vec2{0, 0}, {5000.3f, 2}, {-77, 6}, {3, 400}, {9, -60}}) {
        for (const float size : {1.f, 5.f, 30.f}) {
            camera.object().setPosition({eye, -10});
            camera.orthographicSize = size;
            // Only the colour behind the backdrop differs between the two pictures. A single pixel
            // left uncovered would be black in one and magenta in the other, so equal pictures
            // mean there is no gap.
            EXPECT_TRUE(shotOver({0, 0, 0}) == shotOver({1, 0, 1})) << eye.x << ", " << eye.y << " at size " << size;
        }
    }
}

}  // namespace
}  // namespace mire
