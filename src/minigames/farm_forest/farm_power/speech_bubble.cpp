/*
 * Shows one cheer at a time, with `showing` as the state that keeps opening and closing in step.
 */
#include "minigames/farm_forest/farm_power/speech_bubble.h"

#include "engine/draw/label.h"
#include "shell/extension_methods.h"
#include "shell/tween/animate.h"
#include "text/translator.h"

namespace mire {
namespace {

constexpr float kClosingSeconds = 0.25f, kOpenSeconds = 0.5f;

}  // namespace

void RadiZoziderSpeechBubble::start() {
    if (Translator::language != Translator::Language::english) object().setActive(false);
}

void RadiZoziderSpeechBubble::Change() {
    // An open line is closed first, and the call repeats itself once the closing time is over.
    if (showing) {
        Hide();
        invoke(kClosingSeconds, [this] { Change(); });
        return;
    }
    showing = true;
    bubbleText->setText(motivationalMessages.at(i));
    // After the tenth of ten lines the list is shuffled and starts over, so no line repeats within
    // a round.
    if (++i >= std::ssize(motivationalMessages)) {
        motivationalMessages = Shuffle(motivationalMessages);
        i = 0;
    }
    Log::info("showing");
    object().get<Animate>().Replay(false);
    invoke(kOpenSeconds, [this] { Hide(); });
}

void RadiZoziderSpeechBubble::Hide() {
    // The timed call may come after `Change` has already closed the bubble.
    if (!showing) return;
    Log::info("hiding");
    showing = false;
    object().get<Animate>().Rewind();
}

}  // namespace mire
