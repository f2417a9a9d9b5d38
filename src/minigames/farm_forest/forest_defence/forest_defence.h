#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"
#include "shell/game_object_pool.h"

namespace mire {

class Rigidbody;
class Scene;

void buildForestDefence(Scene& scene);

/// The snake game. Flying snakes cross the view, alone or in patterns of up to four, along three lanes and at any
/// height; coins fly the same way. The duck sidesteps, jumps and dives. It trains by time.
class FD_LevelController : public Behaviour {
public:
    Template snake, coin;
    /// Where things fly: its heights for those that cross, its width for coins that fall or rise.
    Rect game_area;
    /// Units a second.
    float start_speed = 0, final_speed = 0, seconds_to_max_speed = 1;
    /// Waves a second.
    float start_snake_freq = 0, final_snake_freq = 0, seconds_to_max_freq = 1;
    /// When the sizes of the patterns reach their final mix.
    float seconds_to_max_difficulty = 1;
    float coin_prob = 0, snake_horiz_prob = 0;
    /// How far each snake of a pair is from the pair's middle line.
    float dual_snake_clearance = 0;

    GameObjectPool snake_pool, coin_pool;
    bool game_is_running = true;
    float cam_width = 0;
    /// Coins caught; it carries on from run to run.
    static inline int score = 0;

    static void UpdateScoreBy(int points);
    static void EndGame();

    /// 1 to 4, the larger the likelier as the run goes on.
    int GenerateSnakeNum(float game_time) const;
    void MakeCoin();
    void MakeSnake(float game_time);
    void MakeOneSnake();
    void MakeTwoSnakes();
    void MakeThreeSnakes();
    void MakeFourSnakes();
    /// One of the three lanes.
    static float RandomHPos();

    void start() override;

private:
    Routine SpeedRamp();
    Routine WaveGenerator();
    float randomHeight() const;
    float entryDistance() const { return cam_width + 4; }
    void horizontal(GameObjectPool& pool, float height);
    void vertical(GameObjectPool& pool, float x);
};

/// What flies: it keeps to its heading at the shared speed, and goes back to its pool far beyond the view.
class FD_Projectile : public Behaviour {
public:
    /// Units a second.
    static inline float speed = 0;

    Vec2 direction{1, 0};
    Ref<Rigidbody> rigidbody;
    float cam_half_width = 0;
    float proj_length = 4;
    /// Shows at the edge of the view where it will come in, pointing its way.
    Template guide;

    void Init(Vec2 heading);
    bool IsOutsideBoundary() const;
    virtual void Reset();

    void start() override;
    void update() override;
};

class FD_Snake : public FD_Projectile {
public:
    void Reset() override;
    void onTriggerEnter(Collider& other) override;
};

class FD_Coin : public FD_Projectile {
public:
    void Reset() override;
    void DuckHit() { Reset(); }
    void onTriggerEnter(Collider& other) override;
};

/// On the duck: three lanes, a jump and a dive. Its easings go by the frame, paused or not.
class FD_PlayerMovementController : public Behaviour {
public:
    static inline float max_x_pos = 1.5f;

    /// Units a second, and the gravity scale while diving.
    float jump_speed = 0, dive_grav = 0;
    Ref<Rigidbody> rigidbody;
    /// The drawing that it turns about and mirrors.
    Ref<Object> art;
    float start_grav = 1, x_scale = 1;
    float x_pos = 0, des_x_pos = 0, des_rot = 0;
    bool is_jumping = false;

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    bool wantsRight() const;
    bool wantsLeft() const;
    bool wantsJump() const;
    bool wantsDive() const;
};

}  // namespace mire
