// The real title screen in every shape of view and every language.
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/physics/collider.h"
#include "shell/widgets/widgets.h"
#include "support/game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using TitleTest = GameTest;

/// Where a press on it lands, in the world.
Rect pressArea(std::string_view name) {
    // Needs an object of that name with a ClickArea. The area's size is taken, not that of the
    // drawn label, because the gap between the buttons matters for presses.
    const Object& button = *scene().findNamed(name);
    return Rect::around(button.position().xy(), button.get<ClickArea>().size());
}

TEST_F(TitleTest, TheClearSaveLabelIsOneLineAtFullSizeBesideTheStartButton) {
    constexpr float kLeastGap = 0.2f;
    // These are views of 4:3, 16:9 and 7:3.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        Screen::fitWindow(width, height);
        // Counts through the enum by value, so a sixth language needs a higher limit here. The
        // language is set before the scene opens, so that the labels are built in it.
        for (int language = 0; language < 5; ++language) {
            Translator::language = static_cast<Translator::Language>(language);
            open("TitleScreen");
            const Label& label = scene().findNamed("clearSave")->get<Button>().label();
            const std::string where = fmt::format("{} at {}x{}", label.text(), Screen::width(), Screen::height());
            EXPECT_EQ(label.lineCount(), 1) << where;
            // A label can fit by wrapping or by shrinking; this check and the one above rule out
            // both.
            EXPECT_EQ(label.fittedSize(), label.style().size) << where;

            const Rect clear = pressArea("clearSave"), start = pressArea("start"), view = Camera::main().bounds();
            EXPECT_LE(clear.max.x + kLeastGap, start.min.x) << where;
            EXPECT_TRUE(view.contains(clear.min) && view.contains(start.max)) << where;
            // 1280 by 720 just meets this limit. At 4:3 the start button may stand off centre.
            if (Screen::aspect() >= 16.f / 9) {
                EXPECT_NEAR(start.centre().x, view.centre().x, 1e-3f) << where;
            }
        }
    }
}

}  // namespace
}  // namespace mire
