#pragma once

// What a dojo's master says.
#include <string>

#include "engine/behaviour.h"
#include "text/translation_list.h"

namespace mire {

class Label;
class Sprite;

/// Swaps the welcome for a farewell once all five skills have reached `levelLimit`.
class DojoSpeechBubble : public Behaviour {
public:
    int levelLimit = 0;
    Ref<Object> welcomeText, tooSkilledText;

    void update() override;
};

/// Describes what the pointer is over. The text changes at the height of the pop of its object's `Animate`.
class TrainingSpeechBubble : public Behaviour {
public:
    Ref<Object> hoverText, notHoverText;
    Ref<Label> hoveredTextBox;
    std::string hoverString;
    bool hovered = false;

    void Hover(bool unHover, std::string text);
    void SetHovered() { show(true); }
    void SetUnhovered() { show(false); }

    void update() override;

private:
    void show(bool isHovered);
};

/// While the pointer is over its object, shows the highlight and has the bubble describe it.
class HoverForDescription : public Behaviour {
public:
    Word descriptionWord;
    Ref<TrainingSpeechBubble> speechBubble;
    Ref<Sprite> highlight;

    HoverForDescription(Word description, Ref<TrainingSpeechBubble> bubble, Ref<Sprite> frame)
        : descriptionWord(description), speechBubble(bubble), highlight(frame) {}

    void onMouseEnter() override { setHovered(true); }
    void onMouseExit() override { setHovered(false); }

private:
    void setHovered(bool hovered);
};

}  // namespace mire
