#pragma once

#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "minigames/common/held_keys.h"

namespace mire {

class Collider;
class Rigidbody;
class Scene;

// Earlier versions of four training games, kept beside the games that replaced them. None pays XP of its own or reads
// the difficulty; each of their scenes takes its XP from the frame's bar. They live in small scenes of their own.

void buildMountainLaunchPrototype(Scene& scene);
void buildSwampPowerPrototype(Scene& scene);
void buildSwampDefencePrototype(Scene& scene);
void buildSwampHealthPrototype(Scene& scene);

/// Hold to lean the duck back and build up power; let go to throw it to the right. Stands stop it, coins in the air
/// pay, and a fall below the bottom ends the training.
class MountainSpecial : public Behaviour {
public:
    class playerHit;

    Ref<Rigidbody> player;
    /// With any other value only the fall is watched.
    std::string gamemode = "mtspec";
    bool screenpress = false;
    float power = 0;

    void press() { screenpress = true; }
    void release() { screenpress = false; }

    void start() override;
    void update() override;
};

class MountainSpecial::playerHit : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

/// A sideways climber: gravity pulls to the left, the duck climbs to the right and changes between four rows; arrows
/// warn of the balls that follow them.
class SwampPower : public Behaviour {
public:
    class SwArrow;
    class SwBall;
    class SwCoin;
    class SwRemove;

    Ref<Rigidbody> player;
    Template arrow, coin, ball;
    float climbSpeed = 1;
    int playerstate = 0;
    float climby = 2, mirror = 0.4f;
    float arrowCreateSpeed = 0.9f, arrowCreateSpeedPerSec = 0.1f, arrowCreateSpeedMin = 3;
    float coinrate = 20;
    float arrowcounter = 0.9f;
    std::array<float, 3> arrowrot{90, 180, -90};
    std::array<float, 4> coinpos{1.8f, 1.2f, -1.8f, -1.2f};

    void leftdown();
    void rightdown();

    void awake() override;
    void update() override;

private:
    void spawn();
};

class SwampPower::SwArrow : public Behaviour {
public:
    int type = 0;
    Ref<SwampPower> game;
    void update() override;
};

class SwampPower::SwBall : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
};

class SwampPower::SwCoin : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

class SwampPower::SwRemove : public Behaviour {
public:
    void update() override;
};

/// A platform under falling bombs and coins: a bomb armed by the platform goes off when its count runs out.
class SwampDefence : public Behaviour, public HeldKeys {
public:
    class bomb;

    Ref<Rigidbody> player;
    Template masterbomb, coin;
    float speed = 1, _speed = 0;
    float bombdelay = 3, bombdelaymin = 0.25f, bombfaster = 0.01f, _bombdelay = 3;
    float coinrate = 10;

    void update() override;

private:
    void drop();
};

class SwampDefence::bomb : public Behaviour {
public:
    static constexpr int kArmed = 31, kStopped = 30;
    float countdown = 3;

    void onCollisionEnter(const Collision& collision) override;
    void update() override;
};

/// A runner in front of a scrolling edge, with sensors under and beside the duck.
class SwampHealth : public Behaviour, public HeldKeys {
public:
    class hit;
    class playerHit;

    Ref<Rigidbody> player;
    Ref<Collider> foot, left, right;
    float speed = 1, _speed = 0;
    /// The scroll front's x, its speed and the speed's growth per second.
    float gamepos = 5.8f, gamespeed = 1, gamespeedAcc = 1;

    void jump();
    /// A button holds key `i`; the up arrow jumps as well.
    void Down(int i);

    void awake() override;
    void update() override;

private:
    Ref<hit> sensorOf(const Ref<Collider>& sensor) const;
};

class SwampHealth::hit : public Behaviour {
public:
    Ref<Rigidbody> player;
    bool hited = false, ground = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool blocks(const Collider& other) const;
};

class SwampHealth::playerHit : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace mire
