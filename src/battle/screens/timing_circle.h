#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/draw/image.h"
#include "text/translation_list.h"

namespace mire {

class Animate;
class Label;
class ParticleEmitter;
class Renderer;
class Sprite;

/// The test for the player's special: with time stopped, a ring closes on a target, and a tap while it is on the
/// target lands. After a tap, or past the target, the ring's size turns negative and it bursts outwards.
class TimingCircle : public Component {
public:
    enum class Event { none, hit, tooEarly, closed };

    /// The sizes of the ring at which a tap lands, both included.
    static constexpr float kWindowLow = 0.69f, kWindowHigh = 0.89f;

    Ref<Object> panel;
    Ref<Renderer> veil;
    Ref<Sprite> circle, button;
    Ref<Label> tapText;
    Ref<Animate> buttonAnimation;
    Image buttonHit = "battle/targetHit", buttonNotHit = "battle/target";
    std::vector<Ref<ParticleEmitter>> specialParticles;

    /// The ring's size, in units of 6.9. It lingers on the target: for over half a second below special level 100.
    Curve circleAnimation{{0, 0.435f}, {0.22f, 0.24f}, {0.48f, 0.129f}, {0.76f, 0.1f}, {0.9f, 0.05f}};
    float circleIndex = 0;
    bool hitSpecial = false;

    bool isOpen() const { return panel->activeSelf(); }
    float ringSize() const { return ringSize_; }

    /// Opens it if need be, and plays one frame of real time.
    Event step();

private:
    void open();
    void closeIn();
    void burstOut();
    Event tap();
    void say(Word word);

    float ringSize_ = 0;
};

TimingCircle& addTimingCircle(Object& parent);

}  // namespace mire
