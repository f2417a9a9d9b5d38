#pragma once

#include "engine/behaviour.h"

namespace mire {

/// In the overworld: once the view is uncovered, shows what the last battle won. The scene must hold a
/// `NewItemDialogue` and a `YouWonDialogue` (see `addYouWonDialogue`).
class PrizeChecker : public Behaviour {
public:
    bool hasChecked = false;

    void Check();

    void update() override;
};

}  // namespace mire
