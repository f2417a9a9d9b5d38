#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Label;

/// The trainer's cheers, opened and closed by its object's `Animate`. They are English, so it hides in other languages.
class RadiZoziderSpeechBubble : public Behaviour {
public:
    /// The next line; it carries on from run to run.
    static inline int i = 0;

    std::vector<std::string> motivationalMessages;
    Ref<Label> bubbleText;
    bool showing = false;

    /// Shows the next line, once the last has been put away.
    void Change();
    void Hide();

    void start() override;
};

}  // namespace mire
