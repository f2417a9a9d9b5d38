#pragma once

#include <string>

#include "engine/behaviour.h"
#include "shell/transition.h"

namespace mire {

/// The salon's pay button: it sells one visit to the duck designer.
class ClickToEnterSalon : public Behaviour {
public:
    static constexpr int kPrice = 10;

    Transition::Type transitionTypeIn = Transition::Type::SALON_ZOOM, transitionTypeOut = Transition::Type::SALON_ZOOM;
    std::string scene = "DuckDesigner";
    /// The stylist's two bubbles.
    Ref<Object> welcome, noMoney;

    void onMouseDown() override;
};

}  // namespace mire
