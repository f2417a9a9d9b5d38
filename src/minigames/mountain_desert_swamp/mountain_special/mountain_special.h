#pragma once

#include <deque>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;
class Rigidbody;
class Scene;

void buildMountainSpecial(Scene& scene);

/// An invisible landing marker on a ledge, on physics layer 13.
class JumpPoint : public Behaviour {
public:
    static constexpr int kLayer = 13;

    void awake() override;
};

/// On the duck: hold to charge, let go to jump. A landing pays special XP for the ground that it gained, and one on the
/// marked ledge ahead pays a coin.
class MountainJump : public Behaviour {
public:
    /// The duck's own physics layer, which its landing test looks past.
    static constexpr int kLayer = 12;

    Ref<Rigidbody> rb2d;
    /// The duck's picture, which leans while charging and flying.
    Ref<Object> inside;
    Ref<AnimationAvatarNoXML> duck;
    Ref<AnimationControl> moves;
    Template lineDot;
    std::vector<Ref<Object>> dots;
    int lineLength = 0;
    /// The launch, and the preview's pull on each dot.
    Vec2 jumpSpeed, gravity;
    float gravityScale = 1, scalar = 10;
    /// The charge, from 0.2 to 1, and how much of it a second of holding adds.
    float jumpScale = 0.2f, difficulty = 0.5f;
    bool jumped = false;
    int jumpDelay = 0;
    bool mouseButtonUp = false;
    Ref<JumpPoint> currentTarget;
    float oldPosX = 0, time = 0, jumpRotationCoefficient = 0;
    bool dead = false;

    void FindNewTarget();
    bool charging() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void jump();
    void charge(float dt);
    void placeDots();
    void tryLanding(const Collision& collision);
    void unstick();

    int stillSteps_ = 0;
};

/// Keeps the camera between the duck and the ledge that it aims for.
class MountainJumpCamera : public Behaviour {
public:
    Ref<MountainJump> mountainJump;
    Vec2 targetPosition, velocity;
    float smoothTime = 0.4f;

    void update() override;
};

/// The mark on the one ledge whose landing pays: it sits on the duck's target, and pops up each time that changes.
class TargetMark : public Behaviour {
public:
    Ref<MountainJump> duck;
    /// The picture, `pictureWidth` wide at scale 1; it bounces in whenever it is activated.
    Ref<Object> picture;
    float pictureWidth = 1;

    void lateUpdate() override;

private:
    Ref<JumpPoint> shown_;
};

/// Lays the mountain ahead of the camera, one 28-unit section at a time, and takes away what lies far behind.
class MountainJumpLevelGenerate : public Behaviour {
public:
    static constexpr float kSectionWidth = 28, kFirstX = -8.9f;

    std::vector<Template> levelSections;
    std::deque<Ref<Object>> currentSections;
    Ref<MountainJump> duck;
    int lastOnePicked = -1, sectionsAdded = 0;
    /// The duck begins this high over the first marker of the first section.
    float startHeight = 0;

    const Template& GetRandomLevel();

    void start() override;
    void update() override;

private:
    void addSection();
};

}  // namespace mire
