#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Holds the pointer on the clear way through the pass, a little ahead of the duck and further ahead the faster it
/// goes, with a hand that wanders about it as a person's does.
class MountainSpeedBot : public Bot {
    static constexpr float kLeadUnits = 2.5f, kLeadSeconds = 0.3f;
    static constexpr float kWander = 1.1f, kWanderPerSecond = 0.6f;

    void play(Player& player) override {
        const Vec2 duckAt = game_->player->position().xy();
        const float ahead = duckAt.x + kLeadUnits + game_->speed[0] * kLeadSeconds;
        const float wander = kWander * (2 * perlinNoise(Time::sceneTime() * kWanderPerSecond, hand_) - 1);
        const Vec2 aim = reaction_(Vec2{ahead, course_.safeY(ahead) + wander});
        if (aim.x == 0 && aim.y == 0) return;
        player.press(Player::over(aim));
    }

    Ref<MountainSpeed> game_ = scene().find<MountainSpeed>();
    MountainSpeedCourse course_ = layMountainSpeedCourse();
    Reaction<Vec2> reaction_;
    float hand_ = Random::range(0, 100);
};

const BotFor<MountainSpeedBot> kBot("MountainSpeed");

}  // namespace
}  // namespace mire
