#pragma once

#include <array>

#include "engine/behaviour.h"

namespace mire {

class BattleDuck;
class HitPointBar;
class SpecialGauge;
class TimingCircle;

/// Runs the fight: counts down each side's attack timer, special cooldown and daze, and lets one duck attack at a time.
/// It is switched off by the knock-out.
class BattleControl : public Behaviour {
public:
    /// The index of each side.
    static constexpr int player = 0, enemy = 1;
    template <class T>
    using Sides = std::array<T, 2>;

    /// Timers and cooldowns run down by this much a second.
    static constexpr float speedup = 3;
    /// Until the first fight since the game was started has begun.
    static inline bool pause = true;

    Sides<Ref<BattleDuck>> duck;
    /// A side attacks when its timer is at or below 0, and its special is ready when its cooldown is.
    Sides<float> attackspeed{}, cooldown{};
    /// Seconds for which a side's timer stands still.
    Sides<float> daze{};
    /// A side that has been dazed cannot be dazed again before it has attacked: a daze that outlasts the special's
    /// cooldown would otherwise hold it still for the rest of the fight.
    Sides<bool> dazedSinceAttack{};
    /// How many of a side's next attacks keep their special flag.
    Sides<int> sp{};
    /// The hit points that a side began with.
    Sides<float> HP{};
    /// The timer has run out: the player's, and the opponent's.
    bool specialReady = false, specialReady2 = false;
    /// Seconds before the first attack.
    float delaybreforestart = 3.5f;

    Sides<Ref<HitPointBar>> hpgage;
    Sides<Ref<SpecialGauge>> specialGUI;
    Sides<Ref<Object>> stars;
    Ref<TimingCircle> spUI;
    Ref<Object> ko, quitButton;

    static float GetAdjustedSpecialCooldown(float coolDown, float specialXP);
    /// At or below 0 from special level 134.
    float fullCooldown(int side) const;
    float hitPoints(int side) const;

    /// Stops that side's attack timer for that many seconds, unless it has not attacked since its last daze. True if
    /// it did.
    bool dazeSide(int side, float seconds);
    /// Gives a duck that is back from the potion's form a short wait for its next attack.
    void catchBreath(int side);
    void knockOut(int loser);

    void start() override;
    void update() override;

private:
    Routine waitUpdateEnemy();
    void showHitPoints();
    void showGauges();
    bool bothReady() const;
    /// False if that ends the frame.
    bool runSide(int side);
    void runTimers(int side);
    void runTimingCircle();
    void chargeEnemySpecial();
    void attack(int side);

    /// The circle has been played for the attack that is due. Without this, a cooldown of 0 would open it for ever.
    bool circlePlayed_ = false;
};

}  // namespace mire
