#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Collider;
class ParticleEmitter;
class Rigidbody;
class Scene;
class Sprite;

void buildMountainHealth(Scene& scene);

/// The motorbike game, on the camera. The back wheel is driven forwards or backwards and the frame is tilted; each new
/// stretch of ground to the right pays health XP, each half turn of the frame past a mark may pay a coin, and the bike
/// grows faster and livelier as it goes.
class MountainHealth : public Behaviour {
public:
    class playerHit;

    Ref<Rigidbody> bikeBody;
    Ref<Object> player, inside;
    /// Hidden, and shown, at the crash.
    Ref<Object> eyeTop, eyeBottom, hurtEye, wing;

    /// Degrees a second of the back wheel's spin; degrees a second squared of tilting and of driving.
    float maxSpeed = 1000, tiltAcceleration = 0, turnAcceleration = 0;
    bool lpress = false, rpress = false;
    float oldBikeX = 0;
    /// The frame's angle at the previous step, from 0 to 360; its summed turn, counter-clockwise; the last half-turn
    /// mark that it passed.
    float oldRotation = 0, totalRotation = 0, totalRotationFollower = 0;
    Vec3 velocity;
    /// Any other drives no wheel and moves no camera.
    std::string gamemode = "mthealth";
    /// Where the course ends: crossing it finishes the run.
    float finishX = INFINITY;
    bool finished = false;

    MountainHealth();

    void Trigger(Collider& other);

    void start() override;
    void fixedUpdate() override;

private:
    void countFlips();
    void payDistance();
    void readInput();
    void tilt(float dt);
    void drive(float dt);
    void follow(float dt);
    void finish();
};

/// On the rider: a coin that it meets pays, and anything else solid ends the run.
class MountainHealth::playerHit : public Behaviour {
public:
    bool dead = false;

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void crash();
};

/// Keeps the dirt emitter under the back wheel.
class BikeDirt : public Behaviour {
public:
    Ref<Object> backWheel;

    explicit BikeDirt(Ref<Object> wheel) : backWheel(wheel) {}

    void update() override;
};

/// On each wheel: smears its sprite by its spin, and on the back wheel throws dirt while it runs on the ground.
class WheelBlur : public Behaviour {
public:
    float blurAmount = 0.02f;
    bool backWheel = false;
    /// How far below the hub it looks for ground, from and to: just beyond the tyre.
    float groundFrom = 0.6f, groundTo = 0.7f;
    Ref<Sprite> sprite;
    Ref<ParticleEmitter> dirt;

    void update() override;
};

/// The surface of the course, left to right, for those who want to know what lies ahead.
class MountainCourse : public Behaviour {
public:
    std::vector<Vec2> surface;
    float finishX = 0;

    float heightAt(float x) const;
    /// Degrees counter-clockwise of the ground there.
    float slopeAt(float x) const;
};

}  // namespace mire
