/*
 * Switches an animator between named states and remembers the last one requested, so that a
 * repeated request can be ignored.
 */
#include "look/animation_control.h"

namespace mire::KV_API {

std::string AnimationControl::gotoAndPlay(std::string state, float speed, bool onlyIfNotPlayingAlready,
                                          bool ignoreSpeed) {
    if (onlyIfNotPlayingAlready && state == m_currentState) return state;
    animator().crossFade(state, 0);
    if (!ignoreSpeed) ChangeSpeed(speed);
    m_currentState = state;
    // Told last, so a listener already finds the new state in `currentState` and may switch again.
    if (OnChange) OnChange(state);
    return state;
}

float AnimationControl::GetCurrentProgressThroughAnimation() const {
    const float progress = animator().normalizedTime();
    return progress > 1 ? 0 : progress;
}

void AnimationControl::GoToFrame(float t) {
    const std::string state = animator().state();
    if (!state.empty()) animator().play(state, t);
}

}  // namespace mire::KV_API
