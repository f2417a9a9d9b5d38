#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "shell/game_object_pool.h"

namespace mire {

class AnimationAvatarNoXML;
class Animate;
class ParticleEmitter;
class Scene;

void buildForestSpecial(Scene& scene);

enum class FSp_ProjectileType { MELON, BOMB };
/// How a projectile has fared; nothing reads it.
enum class FSp_ProjectileState { NORMAL, BASHED, SPEARED };

class FSp_JoustController;
class FSp_Projectile;

/// The spear game. Melons and bombs fly in from the right, faster and more often as the run goes on. Three melons on
/// the spear pay a coin; a bomb on its tip ends the run. Speeds are units a frame at 60 frames a second.
class FSp_LevelController : public Behaviour {
public:
    Template melon, bomb;
    float start_speed = 0, final_speed = 0, seconds_to_max_speed = 1;
    /// Throws a second.
    float start_shot_freq = 0, final_shot_freq = 0, seconds_to_max_freq = 1;
    float melon_prob = 0;
    Ref<FSp_JoustController> joust_script;
    /// The duck's fall, and whose eyes it hurts.
    Ref<mire::Animate> duck;
    Ref<AnimationAvatarNoXML> ava;
    float cam_half_width = 0;

    static inline GameObjectPool melon_pool, bomb_pool;
    /// Spears cleared; it carries on from run to run.
    static inline int score = 0;
    static inline bool level_is_running = false;

    static void UpdateScoreBy(int points);
    static void EndGame();
    /// The duck's hurt face and fall.
    void Animate();

    void start() override;

private:
    Routine SpeedMonitor();
    Routine Shooter();
};

/// On the duck: the spear turns about its hand to the height at which the pointer is held.
class FSp_JoustController : public Behaviour {
public:
    static constexpr int kSlots = 3;

    /// From the pivot to the tip.
    float length = 4.5f;
    /// From the pivot, where the first, second and third melon sit.
    std::array<float, kSlots> pierced_distances{1.5f, 2.5f, 3.5f};
    Ref<Object> joust_trans;
    Vec3 joust_pos;
    /// Radians.
    float joust_angle = 0;
    std::array<Ref<FSp_Projectile>, kSlots> pierced_projs;
    int num_pierced_proj = 0;
    /// Plays at every spearing.
    Ref<ParticleEmitter> juice;

    Vec3 GetTipPos() const;
    static Vec3 UnitVectorAtAngle(float radians);
    bool full() const { return num_pierced_proj >= kSlots; }
    /// Pays for a full spear and empties it.
    void ClearJoust();
    /// Slides a speared melon to its place on the spear, and keeps it there. It runs on the melon.
    Routine PierceAnimator(Ref<FSp_Projectile> proj);

    void start() override;
    void update() override;
};

/// On each melon and bomb.
class FSp_Projectile : public Behaviour {
public:
    /// Shared by all that fly.
    static inline float speed = 0;

    FSp_ProjectileType type = FSp_ProjectileType::MELON;
    /// How near the tip it must come.
    float pierce_dist = 0.5f;
    Vec2 dir{-1, 0};
    /// Degrees a frame.
    float rotationSpeed = 0;
    /// Its angle less the spear's.
    float pierceAngle = 0;
    Ref<Object> spear;
    Ref<FSp_JoustController> joust_script;
    bool has_been_pierced = false;
    Template explosionFX;

    void Init(FSp_ProjectileType kind, FSp_JoustController& joust);
    /// 1 for a melon at the tip of a spear with room on it, -1 for a bomb at the tip, else 0.
    int CheckPiercing() const;
    void Pierce();
    void Bomb();
    void Repool();

    void update() override;
};

}  // namespace mire
