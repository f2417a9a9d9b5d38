#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
class Animator;
class Rigidbody;
class Scene;

void buildDesertDefence(Scene& scene);

/// The slingshot game, on the main camera. Bombs and coins drift down on the wind; a stone fired from the slingshot
/// pays for each, and a bomb that reaches the ground ends the run.
class DesertDefence : public Behaviour {
public:
    class DDBomb;
    class DDCoin;
    class DDbullet;

    /// The pocket's rest point. It follows the pointer only below it.
    static constexpr Vec3 kRest{-0.03f, -2.4f, -1};

    Template bombFX, bomb, coin, dball;
    /// The chance in percent that a drop is a coin.
    float coinrate = 0;
    /// Seconds between drops, how much that shrinks in a second, and its least value.
    float bombCreateTime = 3, bombCreatefaster = 0, bombCreatefastest = 0;
    float bombCreateCounter = 0;
    bool down = false, tilted = false;
    /// The stone in the pocket while pulling, and the one resting there otherwise.
    Ref<Object> sball, pball;
    Ref<Object> pocket, bandA, bandB;
    std::array<Ref<Animator>, 2> wall;
    std::array<Ref<Object>, 2> wallsmoke;
    Ref<AnimationAvatarNoXML> duck;

    static inline float wind = 1;
    /// Seconds left of each wall's shaking, and the hits each has taken from 10.
    static inline std::array<float, 2> damagecount{}, hp{};

    /// Starts a pull.
    void mdown();
    /// Lets go: a stone flies away from the pull. A pull that is not downward enough fires nothing.
    void shoot();
    static void dead();

    void awake() override;
    void update() override;

private:
    void shakeWalls();
    void drop();
    void stretchBands();
    void aim();
};

class DesertDefence::DDBomb : public Behaviour {
public:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

class DesertDefence::DDCoin : public Behaviour {
public:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

class DesertDefence::DDbullet : public Behaviour {
public:
    void update() override;
    void onTriggerEnter(Collider& other) override;
};

/// The slingshot's grip: a press on it starts a pull, and the release fires.
class DD_Slingshot : public Behaviour {
public:
    Ref<DesertDefence> game;

    void onMouseDown() override;
    void onMouseUp() override;
};

/// A parachute for a drop to hang from, with a speed of fall shared by all. It does nothing of its own, and no drop
/// carries one yet.
class DD_Parachute : public Behaviour {
public:
    static inline float fall_speed = 0;
    Ref<Rigidbody> rigidbody;
};

}  // namespace mire
