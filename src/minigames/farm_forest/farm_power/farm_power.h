#pragma once

#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Animate;
class AnimationAvatarNoXML;
class Animator;
class Label;
class RadiZoziderSpeechBubble;
class Scene;

void buildFarmPower(Scene& scene);

/// The barbell game. The barbell tips forwards by its own weight and backwards while the button is held; the trainer
/// throws balls, to be blocked with it, and coins, to be let through.
class farmPower : public Behaviour {
public:
    struct Shot {
        Vec2 velocity;
        /// It is not thrown before this much of the run.
        float appearsAfterSeconds = 0;
        /// Seconds added to the pause after it.
        float slowShotDelay = 0;
    };
    class hitDetection;
    /// What `r`, `warn` and `shoot` are indexed by.
    enum Kind { ball, coin };

    Ref<Object> bar, point;
    Ref<Animator> trainerArm;
    /// Whose eyes strain.
    Ref<AnimationAvatarNoXML> duck;
    Ref<Animate> deathAnimation;
    std::array<Template, 2> warn, shoot;
    /// The first must appear after 0 seconds.
    std::vector<Shot> shots;

    /// The pause between throws in seconds, how much it shrinks in a second, and its least value.
    std::array<float, 3> hardcontrol{};
    /// Added to, and taken from, `barweight` in each frame, paused or not.
    float barGravity = 0, duckforce = 0;
    float coinrate = 0.3f;

    /// Degrees a second clockwise, and degrees counter-clockwise from overhead.
    float barweight = 0, barang = 0;
    bool touch = false;
    /// Seconds to the next throw, and since the start.
    float timecount = 0, totalTime = 0;
    /// The last throw, which its burst repeats.
    Kind r = ball;
    Shot currentShot;

    void TouchDown();
    void TouchUp();
    void ExtraShot() { announce(currentShot); }
    void OpenEyes();

    void start() override;
    void update() override;

private:
    void tipBarbell();
    void throwNext();
    Shot pickShot() const;
    void announce(const Shot& shot);
    void knockOut();
};

/// On "hitzone", the duck's body: a coin that reaches it pays, and a ball ends the run.
class farmPower::hitDetection : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void update() override;
};

/// On the barbell: a ball that strikes it is a repetition. Whatever strikes it bursts a second later.
class DestroyBallsAfterHit : public Behaviour {
public:
    Template popFX;
    Ref<RadiZoziderSpeechBubble> speechBubble;
    Ref<Label> repsText;
    int reps = 0;
    std::uint64_t lastHit = 0;

    Routine Pop(Ref<Object> ball, float delayTime);

    void onCollisionEnter(const Collision& collision) override;

private:
    void countRepetition(const Collision& collision);
};

}  // namespace mire
