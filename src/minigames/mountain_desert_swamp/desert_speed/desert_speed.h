#pragma once

#include "engine/behaviour.h"
#include "engine/physics/material.h"

namespace mire {

class AnimationAvatarNoXML;
class Animator;
class Collider;
class ParticleEmitter;
class Rigidbody;
class Scene;

void buildDesertSpeed(Scene& scene);

/// The run and the night that chases it. The night's wheel, `sunDown`, turns clockwise as the dusk draws near.
class DS_Game : public Behaviour {
public:
    /// The board's root.
    Ref<Object> player;
    Ref<Object> sunDown;
    /// Units a second: the dusk's speed at the start and from `kSecondsToFullSpeed` on.
    float intialSunSpeed = 0, finalSunSpeed = 0;

    static inline bool isPlaying = false;

    /// Where the dusk is, and how far ahead of it the board.
    float sunX = 0, distance = 0;

    void StartGame();
    void EndGame();

    void start() override { StartGame(); }

private:
    Routine chase();
};

/// The board: heavier while diving, spun backwards in the air, pushed up slopes, and paid for flips and distance.
class DS_Player : public Behaviour {
public:
    float softGravScale = 3, hardGravScale = 6;
    float difficultyIncreasePerSecond = 0.1f;
    float rotationSpeed = 10, maxRotationSpeed = 1;
    PhysicsMaterial playingMat, gameOverMat;
    Ref<Collider> wheel0, wheel1;
    Ref<AnimationAvatarNoXML> duck;
    Ref<Animator> rider;
    Ref<ParticleEmitter> sandParticles;
    /// The wheels' sprites, turned as the board rolls.
    Ref<Object> wheelArt0, wheelArt1;

    bool onUpSlope = false, touchingGround = false;
    bool diving = false;
    float oldSkiX = 0;
    int coinsAwarded = 0;

    /// The normal of the nearest ground below the board in its own frame, or nothing.
    Vec2 GetSlopeNormal();
    void PushUpSlope(Vec2 normal);

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    Rigidbody& body() const;
    void play();
    void payFlips();
    void spin();
    void landed();

    bool wasOnGround_ = true;
};

/// The rider: landing on the head ends the run, and the board falls away.
class DS_PlayerBody : public Behaviour {
public:
    Ref<DS_Game> game;
    Ref<AnimationAvatarNoXML> duck;
    /// The board's deck and wheels, which fall away in a crash.
    Ref<Object> ski;
    Ref<Collider> headCollider;

    void End();

    void fixedUpdate() override;
};

/// Follows the board: the view zooms out as it flies high and keeps most of the view ahead of it.
class DS_CamFollow : public Behaviour {
public:
    Ref<Rigidbody> duckRB;

    void lateUpdate() override;
};

}  // namespace mire
