#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
class Animate;
namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;
class Bob;
class FH_Projectile;
class Rigidbody;
class Scene;

void buildForestHealth(Scene& scene);

enum class FH_ProjectileType { COIN, SPIKES };

/// Drops coins and spiked balls through three drifting rows of pegs and plates, ever more often.
class FH_LevelController : public Behaviour {
public:
    static constexpr int kRows = 3, num_obs_per_row = 12;
    static constexpr float plate_prob = 0.1f;
    /// Between two pegs of a row, and between two rows.
    static constexpr float kObstacleSpacing = 2, kRowSpacing = 1.6f;

    static inline std::deque<Ref<FH_Projectile>> coins_pool, spike_balls_pool;
    static inline bool is_game_running = false;
    /// Never below 0; it is only written to the log.
    static inline int score = 0;

    Template spike_ball, coin, peg, plate;
    float spawn_y = 0;
    float max_time_delay = 3, min_time_delay = 0.5f, level_time = 50;
    float coin_prob = 0.7f;
    /// Units a frame at 60 frames a second.
    float obs_max_speed = 0.02f;
    float obs_move_start_time = 20, obs_max_speed_time = 60;
    float cam_height = 0, cam_width = 0;
    int coin_num = 1, spike_num = 1;
    std::array<std::array<Ref<Object>, num_obs_per_row>, kRows> obstacles;
    /// Drops before the next one that falls above the duck.
    int targetTime = 2;
    /// The leftmost obstacle of the first row; the second row starts one spacing further right.
    float firstObstacleX = -12;

    static void UpdateScoreBy(int points);
    static void EndLevel();

    void DropObject(FH_Projectile& drop);
    FH_Projectile& CreateNewCoin();
    FH_Projectile& CreateNewSpikes();
    Object& CreateRandomObstacle(float x, float y);
    void GenerateObstacles();
    void BuildBoundary();

    void start() override;

private:
    Routine dropper();
    Routine drift();
};

/// A coin or a spiked ball. It falls slowly and bounces, and glides into the basket that catches it.
class FH_Projectile : public Behaviour {
public:
    static constexpr float grav = 0.5f, angular_drag = 0.1f;

    FH_ProjectileType type = FH_ProjectileType::COIN;
    int value = 0;
    Ref<Object> player_trans;
    Ref<Rigidbody> rb;

    explicit FH_Projectile(FH_ProjectileType kind = FH_ProjectileType::COIN) : type(kind) {}

    int GetValue() const { return value; }
    void MoveIntoBasket();
    void Reset();
    bool gliding() const { return gliding_; }

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Routine glide();
    bool gliding_ = false;
};

/// On "Basket": what falls into it from above pays, or costs, coins.
class FH_BasketManager : public Behaviour {
public:
    Template coinLossFX;

    void onTriggerEnter(Collider& other) override;
};

/// On the duck: a spiked ball that strikes it ends the run.
class FH_Player : public Behaviour {
public:
    Ref<AnimationAvatarNoXML> duck;
    Template hitFX;
    Ref<Object> basket, basketShadow;
    Ref<Animate> knockOut;

    void onCollisionEnter(const Collision& collision) override;
};

/// Walks the duck left and right with a gentle start and stop.
class FH_PlayerMovementController : public Behaviour {
public:
    /// Units a frame at 60 frames a second.
    float max_speed = 0.1f;
    float marginSize = 0;
    Ref<AnimationControl> duck;
    /// Turned over to face the way the duck walks.
    Ref<Object> mirror;
    Template whooshFX;
    Ref<Bob> basket;
    float wall_dist = 0;
    float currentSpeed = 0, targetSpeed = 0, x_vel = 0;
    bool isFacingRight = true;

    void start() override;
    void update() override;

private:
    void face(float xScale, const char* state, float speed);
    void stand();
    void whoosh();
};

/// A coin knocked out of the basket: it flies up and falls away.
class ForestHealthCoinFX : public Behaviour {
public:
    Vec2 velocity;

    explicit ForestHealthCoinFX(Vec2 startVelocity = {}) : velocity(startVelocity) {}

    void update() override;
};

}  // namespace mire
