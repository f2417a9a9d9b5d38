/*
 * Builds two debug sheets and keeps their readouts current. Each build function attaches a
 * behaviour to its sheet, creates the labels and icons to be driven, and hands over references to
 * them. From then on update() polls Input and writes the state into them. The update methods use
 * these references unchecked, so a builder must fill them all before the first update.
 */
#include "debug/input_screens.h"

#include <fmt/core.h>

#include "debug/debug_scenes.h"
#include "shell/extension_methods.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr int kRowsPerColumn = 14;
constexpr Vec2 kReadoutSpacing{3, -0.45f};

/// A name and, beside it, the value that is returned.
Label& addReadout(Object& sheet, int column, int row, const std::string& name) {
    // Rows past the 14th run on into the next column. Row 16 of column 2 lands in column 3, row 2:
    // x = -5.2 + 3 * 3 = 3.8 and y = 2.9 - 2 * 0.45 = 2.
    const Vec2 place = Vec2{-5.2f, 2.9f} + Vec2(column + row / kRowsPerColumn, row % kRowsPerColumn) * kReadoutSpacing;
    addLabel(sheet, name, place, name, bodyText({1.5f, 0.4f}, TextSize::kSmall, Align::right));
    Label& value =
        addLabel(sheet, "value", place + Vec2{1.6f, 0}, "", bodyText({1.4f, 0.4f}, TextSize::kSmall, Align::left));
    value.color = Palette::kGood;
    return value;
}

}  // namespace

void DetectUnknownControllerMappings::update() {
    for (int i = 0; i < Input::kJoystickAxes; ++i) {
        // Axis names count from 1 but the array from 0, so "Axis 1" goes to axisValues[0].
        // buildControllerTest pairs them the same way.
        const float value = Input::axis(fmt::format("Axis {}", i + 1));
        // There is no dead zone: a drift of 0.01 already reads "positive", and only an exact 0
        // clears the text.
        axisValues[i]->setText(value > 0 ? "positive" : value < 0 ? "negative" : "");
    }
    for (int i = 0; i < Input::kJoystickButtons; ++i) {
        buttonValues[i]->setText(Input::joystickButtonHeld(i) ? "pressed" : "");
    }
}

void DebugAppleTV::update() {
    playButton->setActive(Input::buttonHeld("X"));
    menuButton->setActive(Input::joystickButtonHeld(0));
    touchPoint->setEnabled(!Input::touches().empty());
    // The position is relative to the pad, so the marker sits at the pad's centre while both axes
    // are 0.
    SetLocalPos(touchPoint->object(), {Input::axis("Horizontal"), Input::axis("Vertical")});
    touchPoint->color = Input::buttonHeld("A") ? Color{0, 1, 0} : Color{1, 0, 0};
}

void acctest::update() {
    const Vec3 pull = Input::acceleration();
    t->setText(fmt::format("{},{},{}", pull.x, pull.y, pull.z));
}

void buildControllerTest(Scene& scene) {
    Object& sheet = addDebugSheet(scene, "Controller");
    auto& mappings = sheet.attach<DetectUnknownControllerMappings>();
    for (int i = 0; i < Input::kJoystickAxes; ++i) {
        mappings.axisValues[i] = addReadout(sheet, 0, i, fmt::format("Axis {}", i + 1));
    }
    // Buttons start at column 2, which leaves columns 0 and 1, or 28 rows, to the axes.
    for (int i = 0; i < Input::kJoystickButtons; ++i) {
        mappings.buttonValues[i] = addReadout(sheet, 2, i, fmt::format("Button {}", i));
    }
}

void buildRemoteTest(Scene& scene) {
    Object& sheet = addDebugSheet(scene, "Remote and tilt");
    auto& remote = sheet.attach<DebugAppleTV>();

    addLabel(sheet, "padName", {-3, 2.6f}, "Touch pad");
    Object& pad = addInset(sheet, "pad", {-3, 0.5f}, {3.4f, 3.4f});
    remote.touchPoint = addIcon(pad, "touchPoint", {}, "ui/disc", 0.8f);

    // Returns the lit icon rather than its inset, so switching the lamp off hides the icon and
    // leaves the frame and the name in place.
    const auto addLamp = [&](const char* name, float x, Image icon) -> Object& {
        addLabel(sheet, name, {x, 2.6f}, name);
        return addIcon(addInset(sheet, "lamp", {x, 1.2f}, {2, 2}), "lit", {}, icon, 1.3f).object();
    };
    remote.playButton = addLamp("Play", 1.5f, "ui/play");
    remote.menuButton = addLamp("Menu", 4, "ui/gear");

    addLabel(sheet, "tiltName", {0, -2}, "Accelerometer");
    sheet.with<acctest>(addLabel(addInset(sheet, "tilt", {0, -2.9f}, {9, 0.9f}), "reading", {}, ""));
}

}  // namespace mire
