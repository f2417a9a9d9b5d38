#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;

class AnimationAvatarNoXML;
class Animate;
class Animator;
class Rigidbody;
class Scene;
class Sprite;
class SurfaceEffector;

void buildFarmHealth(Scene& scene);

/// The ball runner. The duck runs on a big ball that a belt carries sideways, ever faster; bombs and coins drop from
/// the sky after a warning. A coin that touches the ball pays, and a bomb that strikes it ends the run, as does a ball
/// that drifts too far away. It trains by time, through the XP bar.
class FarmHealth : public Behaviour {
public:
    class playerCheck;
    class removeSelf;

    Ref<Rigidbody> playerball;
    /// Put on top of the ball in every frame.
    Ref<Object> duckmaster;
    Ref<AnimationControl> ac;
    Ref<AnimationAvatarNoXML> avatar;
    /// The hurt tumble.
    Ref<Animate> hurt;
    Template bombfx;
    /// Spin with the belt.
    std::vector<Ref<Animator>> roll_animation;
    /// `warn[k]` announces `dropobject[k]`.
    std::array<Template, 2> warn, dropobject;

    /// The belt's speed in units a second, to the right; its change in each of two ramp steps a second; its least.
    std::array<float, 3> hardspeed{};
    float runspeed = 0;
    /// The pause between drops in seconds, its change a second, and its least value.
    std::array<float, 3> createObjTime{};
    float cratecountdown = 2;
    /// The ball's speed along x in this frame.
    float speed = 0;
    bool left = false, right = false;
    bool dead = false;
    /// The ball stands on the floor and may jump.
    static inline bool ground = true;

    /// Moves the belt's top, and scrolls its picture.
    Ref<SurfaceEffector> belt;
    Ref<Sprite> beltPicture;
    /// Turns as the ball rolls over the belt.
    Ref<Object> ballArt;
    float ballRadius = 1;
    /// Where the duck stands, above the ball's centre.
    Vec3 duckOffset{0, 0.25f, 0};
    /// The icons' height.
    float warnHeight = 0;

    /// The on-screen controls: "L", "R" and "J".
    void pdown(std::string_view key);
    void pup(std::string_view key);
    void jump();

    void start() override;
    void update() override;

private:
    void readControls();
    float ownSpeed();
    void rampUp();
    void dropNext();
    void moveBall();
    void putDuckOnBall();
    void knockOut(Object& bomb);
    friend class playerCheck;
};

/// On the ball: bombs end the run, the floor lets it jump again, coins pay, and too far away it is lost.
class FarmHealth::playerCheck : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void update() override;
};

/// Gone once it is more than 20 units from the camera.
class FarmHealth::removeSelf : public Behaviour {
public:
    void update() override;
};

/// Lifts the belt, and lets it down again, every 15 seconds of play once the duck has some health.
class FarmHealthTreadmill : public Behaviour {
public:
    float time = 0;
    bool up = false;

    void update() override;
};

}  // namespace mire
