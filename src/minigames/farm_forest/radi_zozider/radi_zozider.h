#pragma once

#include <array>
#include <optional>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/draw/image.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;
class ParticleEmitter;
class Scene;
class Sprite;

void buildRadiZozider(Scene& scene);

/// Which of the five shield drawings shows at an aim of `degrees` (0 to 360), and whether it is mirrored. None at the
/// few angles that lie between two sectors: the drawing then stays as it was.
struct ShieldView {
    int sprite = 0;
    bool mirrored = false;

    static std::optional<ShieldView> at(float degrees);
    friend bool operator==(ShieldView, ShieldView) = default;
};

/// The shield game. The duck stands in the middle behind a shield that turns about it after the pointer; throws come at
/// it from every edge of the view. A ball that gets past ends the run, a coin that gets past pays. It trains by time.
class shieldScript : public Behaviour {
public:
    class playerhit;
    class shieldHit;
    class balldelay;
    /// What `warn` and `shoot` are indexed by.
    enum Kind { ball, coin };

    /// Seconds to the next throw, and before the first.
    float timecount = 0, timecreate = 0.5f;
    /// The pivot that turns; the visible shield and the solid one are below it.
    Ref<Object> shield, shieldGameObject, physicShiled, player;
    Ref<Sprite> shieldSprite;
    std::array<Image, 5> direction;
    /// The drawing on show.
    ShieldView shown;
    Template effect;
    Ref<ParticleEmitter> poof;
    Ref<AnimationControl> anim;
    Ref<AnimationAvatarNoXML> ava;
    std::array<Template, 2> warn, shoot;

    /// Percent.
    int coinrate = 0;
    /// The launch speed of the next throw, in units a second; `i` runs from 0 to `speedBallMax` at `speedUpPerSec`.
    float startBallSpeed = 0, i = 0, speedUpPerSec = 0, speedBallMax = 1;
    /// From 0 to 1, a share of `speedBallMax`.
    Curve ballSpeedCurve;
    /// Seconds between throws, how much that shrinks in a second, and its least value.
    float startCreateRate = 3, createRatePerSec = 0, createRateMin = 0;

    void start() override;
    void update() override;

private:
    void showShield();
    void throwNext();
    void faceShield();
    void aim();
};

/// On the duck's trigger: a ball ends the run, anything else pays a coin.
class shieldScript::playerhit : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

/// On the solid shield: every strike clangs and sparks.
class shieldScript::shieldHit : public Behaviour {
public:
    Template effect;
    Ref<ParticleEmitter> poof;

    void onCollisionEnter(const Collision& collision) override;
};

/// On each warning icon: one that has strayed far away is dropped.
class shieldScript::balldelay : public Behaviour {
public:
    void update() override;
};

}  // namespace mire
