#pragma once

#include "engine/behaviour.h"

namespace mire {

/// In the overworld: once the view is uncovered, shows what the last battle won.
class PrizeChecker : public Behaviour {
public:
    bool hasChecked = false;

    void Check();

    void update() override;
};

}  // namespace mire
