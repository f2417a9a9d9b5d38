#pragma once

#include "engine/behaviour.h"

namespace mire {

class Label;

/// The pop-up for a prize of coins. Activate its object to show it.
class YouWonDialogue : public Behaviour {
public:
    static inline Ref<YouWonDialogue> instance;

    Ref<Label> coinsText;

    void Init(int coins);
};

/// Adds it, closed, to the loaded scene: once in each scene that pays coin prizes. It also starts time, which the
/// scene before may have left stopped.
YouWonDialogue& addYouWonDialogue();

}  // namespace mire
