#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Data;
class Pose;
struct Clip;

/// Plays named states on its object and the objects below it. A state is a clip in "animations/<file>.toml"; the format
/// is in docs/assets.md. A clip's events are sent to this object as named messages (see `Behaviour::receive`).
///
///     fire.with<Animator>("campfire", "burn");
///
/// The animator owns a property only while the current state has a track for it. The value that it found there is the
/// rest value: the track plays about it, and it is put back afterwards. Deactivating the object rewinds the state.
class Animator : public Behaviour {
public:
    /// 0 holds the pose; below 0 plays backwards.
    float speed = 1;
    /// Keeps playing while the game is paused.
    bool unscaledTime = false;

    Animator();
    /// Without a start state it rests until it is told to play.
    explicit Animator(std::string_view file, std::string_view startState = {});
    ~Animator() override;

    /// Adds the states of one more file. They take the place of earlier ones of the same name.
    Animator& addClips(std::string_view file);
    Animator& addClips(const Data& clips);
    bool hasState(std::string_view name) const;

    /// Starts a state from that point, even if it is the current one. An unknown name is logged as an error.
    void play(std::string_view name, float normalizedTime = 0);
    /// Blends from the present pose into the start of a state. If that is the current state, it just runs on.
    void crossFade(std::string_view name, float seconds);

    /// Empty before the first state.
    const std::string& state() const;
    /// 0 at the start of the state and 1 at its end. It keeps counting past 1, whether or not the clip loops.
    float normalizedTime() const { return static_cast<float>(time_); }
    /// Of the current state, in seconds at speed 1.
    float length() const;

    /// Puts everything back at rest and forgets which objects the tracks name. Call it before re-arranging the rig or
    /// changing a rest value; the state carries on.
    void rebind();

private:
    void start() override;
    void animationUpdate() override;
    void onDisable() override;

    std::shared_ptr<const Clip> findClip(std::string_view name) const;
    void seek(double normalizedTime);
    void advance(float seconds);
    /// False if a receiver changed the state or the time.
    bool sendEvents(double from, double to, bool includeFrom);
    void showPose();

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::shared_ptr<const Clip> clip_;
    std::unique_ptr<Pose> pose_;
    double time_ = 0;
    float fadeSeconds_ = 0, fadeElapsed_ = 0;
    /// Time has not moved since it was set, so an event at this very point is still to come.
    bool justSought_ = false;
    int seekCount_ = 0;
};

}  // namespace mire
