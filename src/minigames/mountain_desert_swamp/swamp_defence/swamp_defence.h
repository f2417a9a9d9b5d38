#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/template.h"

namespace mire {

class Animate;
class AnimationAvatarNoXML;
class Label;
class Rigidbody;
class Scene;
class Trail;
namespace KV_API {
class AnimationControl;
}

void buildSwampDefence(Scene& scene);

/// Throws bombs and coins onto the raft, one at a time and ever more often, never more than six of a kind in a row.
class SwampDefenceController : public Behaviour {
public:
    static constexpr int kMostInARow = 6;
    /// Where drops appear, and the spread of their x about the middle.
    static constexpr float kDropY = 5.8f, kDropZ = 3, kDropSpreadX = 4;

    Template bomb, coin;
    /// Seconds between drops: shrunk by `increaseRate` at each drop, down to `minDropInterval`.
    float dropInterval = 3, increaseRate = 0.97f, minDropInterval = 0.5f;
    float timer = 0;
    int bombsInARow = 0, coinsInARow = 0;

    void start() override;
    void update() override;
    void DropSomething();
};

/// Counts down its fuse on its face. It blows up the duck if it is still above the water when the fuse ends, and is
/// harmless once it has sunk.
class SwampDefenceBomb : public Behaviour {
public:
    /// It explodes only above this line, and splashes below the lower one.
    static constexpr float kExplodesAboveY = -3, kSinksBelowY = -4, kSplashY = -3.5f;

    float time = 3;
    Ref<Label> countdownText;
    Template explosionFX, splashFX;
    /// By stage of the fuse; 2 to 5 are used while it burns.
    std::vector<Gradient> trailColours;

    void start() override;
    void update() override;

private:
    void explode();
    Ref<Trail> trail_;
    int shown_ = -1;
};

/// On the duck's body: it walks the raft, and falls in if it walks off.
class SwampDefenseDuck : public Behaviour {
public:
    Ref<Object> duck;
    Ref<Animate> deathAnimation;
    Template waterSplash;
    float movementSpeed = 5;
    /// The duck's picture is scaled this much; the sign of its x scale gives its facing.
    float duckScale = 1;
    float speed = 0;
    bool dead = false;

    bool LeftButtonPressed() const;
    bool RightButtonPressed() const;
    void Die();

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Ref<Rigidbody> body_;
    Ref<AnimationAvatarNoXML> look_;
    Ref<KV_API::AnimationControl> animation_;
};

}  // namespace mire
