#pragma once

#include "core/inventory.h"
#include "engine/behaviour.h"

namespace mire {

/// In the overworld: once the view is uncovered, shows what the last battle won.
class PrizeChecker : public Behaviour {
public:
    bool hasChecked = false;

    void Check();

    void start() override;
    void update() override;

private:
    /// Taken as the overworld starts: after a plain load of it, an NPC beside the duck sets up a battle of its own,
    /// with a prize of its own, before this check runs.
    Inventory::Entry wonPrize_;
};

}  // namespace mire
