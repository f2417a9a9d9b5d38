#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Animate;
class Collider;
class AnimationAvatarNoXML;
class ParticleEmitter;
class Scene;

void buildDesertHealth(Scene& scene);

/// The duck on its mesa. It drops a bomb, then a coin, then a bomb and so on, every few seconds, and none of them ever
/// leaves: a coin that reaches it pays and is dropped again, and a bomb that reaches it ends the run.
class DHduck : public Behaviour {
public:
    /// Where objects are dropped from, to the left or the right.
    static constexpr float kDropX = 2.5f, kDropY = 10;

    /// The hurt shake's length in real seconds, and its reach in units.
    float duration = 0.12f, magnitude = 0.25f;
    /// Objects made so far: an even count makes a bomb, an odd one a coin.
    int i = 0;

    Ref<AnimationAvatarNoXML> duck;
    Ref<Animate> hurt;
    Ref<ParticleEmitter> swipeLeft, swipeRight;
    Template bomb, coin;

    /// A drop point, left or right at even odds, at the height of `kDropY`.
    static Vec2 dropPoint();

    void GenerateNewObject();
    void Shake();
    /// A puff of sand that way, and a swat of that wing.
    void SwipeLeftParticles();
    void SwipeRightParticles();

    void start() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void catchCoin(Object& coin);
    void blowUp(Object& bomb);
};

/// A bomb or a coin. Whatever is in the swiping zone around the duck is flicked aside by a swipe, a push of the stick
/// or a Left or Right key; what falls out of the bottom is dropped again.
class DHObject : public Behaviour {
public:
    /// Below this height it is dropped again.
    static constexpr float kLowestY = -5.4f;

    Vec2 startMousePos;
    bool swipeReady = false;
    bool tilted = true;
    /// Keeps the place and velocity that it was made with.
    bool dontInitialise = false;
    Ref<DHduck> duck;

    bool IsInSwipingZone() const;

    void start() override;
    void update() override;

private:
    void roll();
    void takeFlick();
    void flick(float direction);
    void redrop(bool keepVelocity);

    friend class DHduck;
};

/// A stretch of slope that hurries whatever rolls through it, and sends it back to the left.
class Booster : public Behaviour {
public:
    static constexpr float kHurry = 1.1f;

    void onTriggerStay(Collider& other) override;
};

}  // namespace mire
