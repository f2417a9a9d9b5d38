/*
 * Drives the speech bubble: a button under the pointer hands over its description, the bubble
 * pops, and the text changes a moment later. The greeting gives way to the farewell only when no
 * skill is below the limit.
 */
#include "training/dojo/master_bubble.h"

#include "core/levels.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "shell/tween/animate.h"
#include "text/translator.h"

namespace mire {

void DojoSpeechBubble::update() {
    const auto mastered = [this](Levels::Skills skill) { return Levels::GetLevel(skill) >= levelLimit; };
    if (!std::ranges::all_of(Levels::kSkills, mastered)) return;
    welcomeText->setActive(false);
    tooSkilledText->setActive(true);
}

void TrainingSpeechBubble::Hover(bool unHover, std::string text) {
    constexpr float kHalfAPopSeconds = 0.125f;
    object().get<Animate>().Replay();
    // Stored at once, though the label gets it only in `show`. If the pointer moves on within the
    // 0.125 seconds, the earlier call already shows the newer text.
    hoverString = std::move(text);
    invoke(kHalfAPopSeconds, [this, unHover] { unHover ? SetUnhovered() : SetHovered(); });
}

void TrainingSpeechBubble::update() {
    hoverText->setActive(hovered);
    notHoverText->setActive(!hovered);
}

void TrainingSpeechBubble::show(bool isHovered) {
    hovered = isHovered;
    hoveredTextBox->setText(hoverString);
}

void HoverForDescription::setHovered(bool hovered) {
    highlight->setEnabled(hovered);
    speechBubble->Hover(!hovered, Translator::GetTranslation(descriptionWord));
}

}  // namespace mire
