#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Label;
class TextInput;

/// Leads through the designer's panels, one at a time. The last takes the name and ends the scene.
class DuckCreationPanelControl : public Behaviour {
public:
    std::vector<Ref<Object>> panels;
    int currentPanel = 0;
    Ref<Object> backButton;
    Ref<Label> nextButtonText;
    Ref<TextInput> nameInput;

    /// On the last panel it finishes, or first draws a name for a duck that has none.
    void Next();
    void Back() { currentPanel = std::max(0, currentPanel - 1); }

    void update() override;

private:
    bool onLastPanel() const { return currentPanel == std::ssize(panels) - 1; }
    void finish();
};

}  // namespace mire
