#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/farm_forest/forest_health/forest_health.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Judges where each drop will come down, as if nothing more were in its way, and walks to put the basket under the
/// next coin, away from any spiked ball that is coming down near the duck or its basket.
class ForestHealthBot : public Bot {
    /// How far ahead it judges, and how near a spiked ball may come down to the duck or its basket.
    static constexpr float kLookAheadSeconds = 1.4f, kSpikeClearance = 1.3f;
    static constexpr float kAimTolerance = 0.25f;

    struct Landing {
        float seconds, x;
        bool spiked;
    };
    /// Where to walk: -1, 0 or 1.
    using Step = int;

    void play(Player& player) override {
        const std::optional<Step> step = reaction_(decide());
        const Step now = step.value_or(0);
        player.hold(Key::left, now < 0);
        player.hold(Key::right, now > 0);
    }

    Step decide() const {
        const float duckX = walker_->object().position().x;
        const float basketX = basket_->position().x;
        const float facing = walker_->isFacingRight ? 1.f : -1.f;
        const float low = std::min(duckX, basketX) - kSpikeClearance, high = std::max(duckX, basketX) + kSpikeClearance;

        std::optional<Landing> coin;
        for (const Landing& landing : landings()) {
            if (landing.spiked && landing.x > low && landing.x < high) {
                return landing.x > (duckX + basketX) / 2 ? -1 : 1;
            }
            if (!landing.spiked && (!coin || landing.seconds < coin->seconds)) coin = landing;
        }
        if (!coin) return 0;
        // The basket is on the side that the duck faces, so the duck walks the last stretch that way.
        const float needed = coin->x > duckX ? 1.f : -1.f;
        const float holdOut = std::abs(basketX - duckX);
        const float ahead = (coin->x - needed * holdOut - duckX) * needed;
        if (ahead > kAimTolerance) return static_cast<Step>(needed);
        if (facing == needed && ahead > -kAimTolerance) return 0;
        return static_cast<Step>(-needed);
    }

    /// Drops that will reach the basket's height within the look-ahead, soonest first.
    std::vector<Landing> landings() const {
        const float level = basket_->position().y;
        const float gravity = -Physics::gravity.y * FH_Projectile::grav;
        std::vector<Landing> found;
        for (const Ref<FH_Projectile>& drop : scene().findAll<FH_Projectile>()) {
            if (drop->gliding() || !drop->rb) continue;
            const Vec2 at = drop->object().position().xy(), velocity = drop->rb->velocity;
            const float fall = at.y - level;
            if (fall < -0.5f) continue;
            // at.y + v t - g t^2 / 2 = level
            const float seconds = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * fall)) / gravity;
            if (seconds > kLookAheadSeconds) continue;
            found.push_back({seconds, at.x + velocity.x * seconds, drop->type == FH_ProjectileType::SPIKES});
        }
        std::ranges::sort(found, {}, &Landing::seconds);
        return found;
    }

    Ref<FH_PlayerMovementController> walker_ = scene().find<FH_PlayerMovementController>();
    Ref<Object> basket_ = scene().findNamed("Basket");
    Reaction<std::optional<Step>> reaction_;
};

const BotFor<ForestHealthBot> kBot("ForestHealth");

}  // namespace
}  // namespace mire
