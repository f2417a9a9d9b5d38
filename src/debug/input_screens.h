#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"

namespace mire {

/// Shows the sign of every joystick axis and the state of every joystick button.
class DetectUnknownControllerMappings : public Behaviour {
public:
    /// "Axis 1" comes first, as does button 0.
    std::array<Ref<Label>, Input::kJoystickAxes> axisValues;
    std::array<Ref<Label>, Input::kJoystickButtons> buttonValues;

    void update() override;
};

/// Shows a TV remote: its two buttons, and a marker that follows the axes while its pad is touched.
class DebugAppleTV : public Behaviour {
public:
    Ref<Object> playButton, menuButton;
    Ref<Sprite> touchPoint;

    void update() override;
};

/// Prints the accelerometer.
class acctest : public Behaviour {
public:
    Ref<Label> t;

    explicit acctest(Ref<Label> label) : t(label) {}

    void update() override;
};

}  // namespace mire
