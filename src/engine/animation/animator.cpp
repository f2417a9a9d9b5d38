/*
 * Keeps a clock in clip lengths and turns it into poses and messages. `animationUpdate` hands the
 * frame's seconds to `advance`, which moves the clock, shows the pose, sends the events passed and
 * may go on to the next state. Jumps go through `seek`, which counts them: comparing the count
 * before and after game code has run tells whether the state or the time was changed meanwhile.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/detail/clip.h"
#include "engine/animation/detail/pose.h"
#include "engine/log.h"

namespace mire {

Animator::Animator() : pose_(std::make_unique<Pose>()) {}

Animator::Animator(std::string_view file, std::string_view startState) : Animator() {
    addClips(file);
    if (!startState.empty()) play(startState);
}

Animator::~Animator() = default;

Animator& Animator::addClips(std::string_view file) {
    // Copied, not moved: `loadClips` hands out its cache, which other animators read too.
    std::ranges::copy(loadClips(file), std::back_inserter(clips_));
    return *this;
}

Animator& Animator::addClips(const Data& clips) {
    std::ranges::move(parseClips(clips), std::back_inserter(clips_));
    return *this;
}

std::shared_ptr<const Clip> Animator::findClip(std::string_view name) const {
    // From the back, so that the clip added last wins among those of one name.
    const auto found = std::ranges::find(clips_.rbegin(), clips_.rend(), name, &Clip::name);
    return found == clips_.rend() ? nullptr : *found;
}

bool Animator::hasState(std::string_view name) const { return findClip(name) != nullptr; }

const std::string& Animator::state() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

float Animator::length() const { return clip_ ? clip_->length : 0; }

void Animator::play(std::string_view name, float normalizedTime) {
    std::shared_ptr<const Clip> clip = findClip(name);
    if (!clip) return Log::error("the animator has no state \"{}\"", name);
    clip_ = std::move(clip);
    seek(std::isfinite(normalizedTime) ? normalizedTime : 0);
}

void Animator::crossFade(std::string_view name, float seconds) {
    if (clip_ && clip_->name == name) return;
    play(name);
    pose_->beginFade();
    // A successful `play` zeroes the fade through `seek`, so the length has to be set after it.
    fadeSeconds_ = seconds;
}

void Animator::rebind() { pose_->unbind(); }

void Animator::seek(double normalizedTime) {
    time_ = normalizedTime;
    fadeSeconds_ = fadeElapsed_ = 0;
    justSought_ = true;
    ++seekCount_;
}

void Animator::start() { showPose(); }

void Animator::onDisable() {
    if (!object().activeInHierarchy()) seek(0);
}

void Animator::animationUpdate() {
    if (!clip_) return;
    const float seconds = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    fadeElapsed_ += seconds;
    advance(std::isfinite(speed) ? seconds * speed : 0);
}

void Animator::advance(float seconds) {
    const double from = time_;
    time_ += static_cast<double>(seconds) / clip_->length;
    if (!clip_->loop) time_ = std::max(time_, 0.0);

    // The pose comes first, so that a receiver finds the rig where its event belongs.
    const int seeks = seekCount_;
    showPose();
    // At a standstill `justSought_` stays set, so an event at the starting point waits for the
    // first real step.
    if (time_ == from || seeks != seekCount_) return;
    // The mark is cleared before the messages go out; clearing it later would wipe the one that a
    // receiver's own `play` sets.
    if (!sendEvents(from, time_, std::exchange(justSought_, false))) return showPose();

    if (time_ >= 1 && !clip_->next.empty()) {
        // A clip of 2 seconds that reaches 1.1 has run 0.2 seconds over, and the next state starts
        // with those. The cap keeps a start far beyond 1 from passing on more than this step.
        const float leftOver = std::min(seconds, static_cast<float>((time_ - 1) * clip_->length));
        play(clip_->next);
        // If the next state is unknown the count is unchanged, and going on would advance the same
        // clip again and again.
        if (seeks != seekCount_) advance(leftOver);
    }
}

bool Animator::sendEvents(double from, double to, bool includeFrom) {
    const Clip& clip = *clip_;
    const int seeks = seekCount_, count = static_cast<int>(clip.events.size());
    if (count == 0) return true;

    const bool forwards = to > from;
    const double direction = forwards ? 1 : -1;
    // Backwards, the start of a lap is also the end of the one before it.
    const double firstLap = !clip.loop ? 0 : forwards ? std::floor(from) : std::ceil(from) - 1;
    // Looping from 0.9 to 1.2 covers laps 0 and 1, so an event at 0.1 is tried at 0.1 and at 1.1,
    // and only the second is passed.
    const double lastLap = !clip.loop ? 0 : forwards ? std::floor(to) : std::ceil(to) - 1;
    for (double lap = firstLap; (lastLap - lap) * direction >= 0; lap += direction) {
        for (int i = 0; i < count; ++i) {
            const Clip::Event& event = clip.events[forwards ? i : count - 1 - i];
            const double time = lap + event.time;
            // The end of a step counts and its start does not, unless just sought, so two steps
            // that meet at an event send it once.
            const bool passed = time == from ? includeFrom : (time > from) == forwards && (to - time) * direction >= 0;
            if (!passed) continue;
            object().sendMessage(event.name, {.text = event.text, .component = this});
            if (seeks != seekCount_) return false;
        }
    }
    return true;
}

void Animator::showPose() {
    if (!clip_ || !object().activeInHierarchy()) return;
    // `floor` also wraps times below 0: -0.25 shows the pose at 0.75.
    const double phase = clip_->loop ? time_ - std::floor(time_) : time_;
    // With no fade set `fadeSeconds_` is 0, which gives full weight and avoids a division by 0.
    const float weight = fadeElapsed_ < fadeSeconds_ ? fadeElapsed_ / fadeSeconds_ : 1;
    pose_->show(object(), *clip_, static_cast<float>(phase), weight);
}

}  // namespace mire
