#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Works out the charge that lands on the marked ledge ahead, holds until the charge will have reached it by the time
/// its hand lets go, and lets go. Its sense of time is not perfect, and the quicker the charge the more that costs.
class MountainSpecialBot : public Bot {
    /// Seconds: how long it waits after a landing, and how far off its timing may be.
    static constexpr float kSettleSeconds = 0.35f, kTimingSpread = 0.1f;

    void play(Player& player) override {
        MountainJump& duck = *duck_;
        const bool ready = !duck.jumped && duck.currentTarget && duck.time > 0.6f;
        settled_ = ready ? settled_ + Time::kFixedDeltaTime : 0;
        bool hold = false;
        if (settled_ > kSettleSeconds) {
            if (!aiming_) {
                aiming_ = true;
                wanted_ = chargeFor(duck) + duck.difficulty * (Random::range(-kTimingSpread, kTimingSpread) +
                                                               Random::range(-kTimingSpread, kTimingSpread));
            }
            hold = duck.jumpScale + duck.difficulty * Reaction<bool>::kHumanSeconds < wanted_;
        } else if (duck.jumped) {
            aiming_ = false;
        }
        const bool held = reaction_(hold);
        if (held) {
            player.press(Player::inView(0.6f, 0.4f));
        } else {
            player.release();
        }
    }

    /// The charge whose flight comes down on the middle of the target.
    static float chargeFor(const MountainJump& duck) {
        const Vec2 goal = duck.currentTarget->object().position().xy();
        const float feet = duck.object().get<Collider>().bounds().min.y - goal.y;
        float best = 0.2f, nearest = INFINITY;
        for (float charge = 0.2f; charge <= 1; charge += 0.005f) {
            const Vec2 launch = duck.jumpSpeed * 5 * duck.scalar * charge;
            const float g = -Physics::gravity.y;
            // Down to the height at which the feet meet the ledge.
            const float drop = feet + 0.2f;
            const float disc = launch.y * launch.y + 2 * g * drop;
            if (disc < 0) continue;
            const float t = (launch.y + std::sqrt(disc)) / g;
            const float miss = std::abs(duck.object().position().x + launch.x * t - goal.x);
            if (miss < nearest) {
                nearest = miss;
                best = charge;
            }
        }
        return best;
    }

    Ref<MountainJump> duck_ = scene().find<MountainJump>();
    Reaction<bool> reaction_;
    float settled_ = 0, wanted_ = 0;
    bool aiming_ = false;
};

const BotFor<MountainSpecialBot> kBot("MountainSpecial");

}  // namespace
}  // namespace mire
