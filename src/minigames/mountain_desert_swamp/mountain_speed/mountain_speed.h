#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed_course.h"

namespace mire {

class AnimationAvatarNoXML;
class Scene;

void buildMountainSpeed(Scene& scene);

/// The glide through the pass, on the main camera. The duck flies on its heading at a speed that grows every second;
/// the held pointer, ahead of the duck, turns the heading towards itself, and the stick or the Up and Down keys turn
/// it steadily. The camera keeps ahead of the duck, and its advance is paid in speed XP.
class MountainSpeed : public Behaviour {
public:
    class playerHit;

    /// From the duck to the camera, which keeps this far ahead of it.
    static constexpr Vec2 kCameraLead{5.5f, 0.5f};

    /// The duck: a dynamic body without gravity, whose velocity is set in every frame.
    Ref<Object> player;
    /// Its drawing, turned to the heading.
    Ref<Object> glider;
    Ref<AnimationAvatarNoXML> duck;
    /// Units a second: now, added once a second, and at most.
    std::array<float, 3> speed{};
    /// Degrees; the glide goes at `startdeg` + 90, so -90 is straight to the right.
    float startdeg = -90, lastdeg = -90;
    bool screenpress = false;
    /// Seconds of the first hold of a run that steer nothing.
    float ready = 0.5f;
    float timesec = 0;
    /// The camera's x when XP was last paid.
    float oldPosX = 0;
    /// Any other value switches the glide off; with "mtspec", the launch's mode, a stand only stops the duck.
    std::string gamemode = "mtspeed";
    /// The duck's slipstream, which the crash blows away.
    Ref<Object> darkness;
    Template bombFX;
    /// Where the pass ends and the run is won.
    float finishX = MountainSpeedCourse::kFinish;
    bool finished = false;

    void press() { screenpress = true; }
    void release() { screenpress = false; }
    /// The duck struck something: it stops, and the end box follows.
    void Crash(Object& obstacle, Vec2 where);
    /// The duck glided through the finish.
    void Finish();
    /// Pays a coin that the duck touched, unless it has already been paid.
    static void PayCoin(Object& coin, float fxScale);

    void start() override;
    void update() override;

private:
    void payAdvance();
    void glide();
    void followWithCamera();
    /// False while the first hold is still being swallowed.
    bool steerByPointer();
    void steerByStick();
    void rampSpeed();
};

/// On the duck: coins pay, the finish wins, and anything else is a crash.
class MountainSpeed::playerHit : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

/// A coin of the pass. Two in three of those beyond x = 0 are taken away before the run, so that each run finds
/// fewer; those before it always stay.
class MSCoin : public Behaviour {
public:
    static constexpr float kKeepChance = 0.33f;

    bool trialed = false;

    void update() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace mire
