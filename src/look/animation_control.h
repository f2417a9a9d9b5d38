#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"

namespace mire {

/// The state names that several parts of the game share. Those with "m" are for the overworld's ducks.
namespace Animations {

inline constexpr const char* mStandBack = "m_stand_back";
inline constexpr const char* mStandFront = "m_stand_front";
inline constexpr const char* mStandSide = "m_stand_side";
inline constexpr const char* mWalkBack = "m_walk_back";
inline constexpr const char* mClimbBack = "m_climb";
inline constexpr const char* mWalkFront = "m_walk_front";
inline constexpr const char* mWalkSide = "m_walk_side";
inline constexpr const char* standSide = "stand_side";
inline constexpr const char* walkSide = "walk_side";

}  // namespace Animations

namespace KV_API {

/// Switches a character between the named states of an animator.
class AnimationControl : public Behaviour {
public:
    using stateEvent = std::function<void(const std::string&)>;

    /// The object that carries the animator.
    Ref<Object> ani;
    std::string startState;
    /// Told the state's name after every switch.
    stateEvent OnChange;

    AnimationControl(Ref<Object> animated, std::string firstState) : ani(animated), startState(std::move(firstState)) {}

    void start() override { StartState(); }
    void StartState() { gotoAndPlay(startState); }

    /// Switches at once and returns `state`. The state that is already playing runs on; `GoToFrame` restarts it.
    std::string gotoAndPlay(std::string state, float speed = 1, bool onlyIfNotPlayingAlready = false,
                            bool ignoreSpeed = false);

    const std::string& currentState() const { return m_currentState; }
    void setCurrentState(std::string state) { gotoAndPlay(std::move(state), 1, /*onlyIfNotPlayingAlready=*/true); }

    void ChangeSpeed(float speed) { animator().speed = speed; }
    /// 0 to 1, and 0 again once the state has passed its end.
    float GetCurrentProgressThroughAnimation() const;
    /// Replays the current state from that fraction of its length.
    void GoToFrame(float t);

    Animator& animator() const { return ani->get<Animator>(); }

private:
    std::string m_currentState;
};

class AC : public AnimationControl {
public:
    using AnimationControl::AnimationControl;
};

}  // namespace KV_API

using KV_API::AnimationControl;

}  // namespace mire
