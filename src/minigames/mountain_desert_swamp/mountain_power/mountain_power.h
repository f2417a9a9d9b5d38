#pragma once

#include <array>
#include <optional>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "look/animation_control.h"

namespace mire {

class CoinGUI;
class GameEnder;
class ParticleEmitter;
class Rigidbody;
class Scene;
class Sprite;

void buildMountainPower(Scene& scene);

/// What the pillars stand on and what can fall on the duck's head; and the slabs that hold up the pillars.
inline constexpr int kMPColumnLayer = 12, kMPFloorLayer = 17;

class MP_Warning;

/// The run: again and again one pillar is warned of, drops out of the row and falls back in from the sky somewhere
/// else, at a pace that quickens; and a coin falls every 7 seconds.
class MP_Game : public Behaviour {
public:
    Ref<GameEnder> gameEnder;
    Ref<MP_Warning> warning;
    /// Searched from the last to the first.
    std::array<Ref<Object>, 4> columns;
    Template coin;
    /// Seconds between cycles, at first and once the difficulty is full.
    float initialTimeGap = 4, finalTimeGap = 1;
    float timeToMaxDifficulty = 60;
    Ref<ParticleEmitter> warningFlash;
    /// Scene time at which the first cycle began; none before it.
    std::optional<float> startTime;
    static inline bool isPlaying = false;

    /// Harmless when repeated.
    void End();
    /// 0 until the first cycle, then rising by 1 every `timeToMaxDifficulty`, unclamped.
    float FractionToHardest() const;

    void start() override;

private:
    Routine GameRoutine();
    Routine DropCoins();
    /// The index of a pillar that crosses the line under the row; none if nothing does.
    std::optional<int> chooseColumn() const;
    /// Puts what has fallen out of the bottom back in from the sky, the chosen pillar at `x`.
    void dropBackIn(int chosen, float x);

    float fallStarted_ = 0;
};

/// The duck: runs and jumps on the pillars, and ends the run when one lands on its head or when it falls out.
class MP_Player : public Behaviour {
public:
    Ref<MP_Game> game;
    Ref<CoinGUI> coinGUI;
    /// At the start, and at full difficulty.
    std::array<float, 2> maxSpeeds{}, runForces{}, jumpForces{};
    float maxSpeed = 0, runForce = 0, jumpForce = 0;
    Ref<Rigidbody> rigidbody;
    Ref<AnimationControl> duck;
    /// The drawing, which faces the way of the run.
    Ref<Object> look;
    float lookScale = 0.6f;

    void AdjustParameters();
    void Move(float direction);
    void Jump();
    bool IsTouchingGround() const;
    bool HasColumnHitHead() const;
    bool CheckOffScreen() const;

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    /// Shows the fall or the blow, and ends the run.
    void lose();
};

/// The blinking sign over the pillar that is about to drop, and over where it will come back.
class MP_Warning : public Behaviour {
public:
    Ref<Sprite> sr;

    Routine Flash(float duration, Vec3 position);

    void awake() override;
};

/// Takes away a coin that has fallen out.
class MP_Coin : public Behaviour {
public:
    void update() override;
};

/// On each pillar: the higher, the nearer it is drawn; a hard landing thuds, and high up it shakes the view.
class MountainPowerObject : public Behaviour {
public:
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace mire
