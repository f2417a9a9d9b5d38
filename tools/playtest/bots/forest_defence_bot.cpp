#include <cmath>

#include "engine/physics/physics.h"
#include "minigames/farm_forest/forest_defence/forest_defence.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Keeps to a lane that no falling or rising snake will sweep, ducks under the snakes that cross at head height and
/// jumps over those that cross low; and goes for the coins when that is safe.
class ForestDefenceBot : public Bot {
    static constexpr float kLanes[] = {-1.5f, 0, 1.5f};
    /// The duck's body about its middle, standing and lying, and the snake's half-length and thickness.
    static constexpr float kHalfWidth = 0.25f, kStandingTop = 1.3f, kLyingTop = 0.5f;
    static constexpr float kSnakeHalf = 1.25f, kSnakeRadius = 0.21f, kMargin = 0.12f, kFeetMargin = 0.04f;
    /// How far ahead it looks.
    static constexpr float kHorizon = 0.55f, kLookAhead = 1, kSampleSeconds = 0.02f, kLastMoment = 0.25f;

    struct Flyer {
        Vec2 position, heading;
        bool coin;
    };
    enum class Plan { stand, dive, jump };

    /// Seconds until a crossing snake meets the duck that does that now; infinity if none does within the horizon.
    float firstMeeting(Plan plan, const std::vector<Flyer>& seen, float x, float feet) const {
        const float halfWidth = plan == Plan::dive ? kStandingTop / 2 : kHalfWidth;
        const float height = plan == Plan::dive ? kLyingTop : kStandingTop;
        float first = INFINITY;
        for (const Flyer& snake : seen) {
            if (snake.coin || snake.heading.y != 0) continue;
            const std::optional<Window> passing = crossing(snake, x, halfWidth);
            if (!passing || passing->until < 0 || passing->from > kLookAhead) continue;
            const float bottom = snake.position.y - kSnakeRadius - kFeetMargin - feet;
            const float top = snake.position.y + kSnakeRadius + kFeetMargin - feet;
            for (float t = std::max(0.f, passing->from); t <= passing->until && t < first; t += kSampleSeconds) {
                const float lift = plan == Plan::jump ? jumpHeight(t) : 0;
                if (lift < top && lift + height > bottom) first = t;
            }
        }
        return first;
    }

    float jumpHeight(float t) const {
        const float v = duck_->jump_speed;
        return std::max(0.f, v * t - gravity() * t * t / 2);
    }

    struct Window {
        float from, until;
    };

    void play(Player& player) override {
        std::vector<Flyer> seen = reaction_(flying());
        for (Flyer& flyer : seen)
            flyer.position += flyer.heading * (FD_Projectile::speed * Reaction<int>::kHumanSeconds);

        const float lane = chooseLane(seen);
        const float x = duck_->x_pos;
        // The duck keeps to a side lane only while its key is held.
        player.hold(Key::right, lane > 0);
        player.hold(Key::left, lane < 0);

        // Of standing, lying down and jumping now, the first that no crossing snake meets in the next second; else the
        // one that meets it latest.
        const float feet = feetHeight();
        Plan chosen = Plan::stand;
        if (!duck_->is_jumping) {
            float latest = -INFINITY;
            for (const Plan plan : {Plan::stand, Plan::dive, Plan::jump}) {
                const float meets = firstMeeting(plan, seen, x, feet);
                if (meets > latest) {
                    latest = meets;
                    chosen = plan;
                }
                if (meets == INFINITY) break;
            }
            // With no way through yet, it waits for one while it can.
            if (latest < INFINITY && firstMeeting(Plan::stand, seen, x, feet) > kLastMoment) chosen = Plan::stand;
        }
        const bool dive = chosen == Plan::dive, jump = chosen == Plan::jump;
        player.hold(Key::down, dive && !duck_->is_jumping);
        player.hold(Key::up, jump);
    }

    /// The nearest lane that no snake along a lane will sweep soon, and the one with a coin if that is safe too.
    float chooseLane(const std::vector<Flyer>& seen) {
        const auto swept = [&](float lane) {
            return std::ranges::any_of(seen, [&](const Flyer& flyer) {
                if (flyer.coin || flyer.heading.x != 0) return false;
                if (std::abs(flyer.position.x - lane) > kHalfWidth + kSnakeRadius + kMargin) return false;
                const std::optional<Window> passing = crossingHeight(flyer);
                return passing && passing->from < kHorizon + 0.3f && passing->until > -0.1f;
            });
        };
        float best = lane_;
        float bestScore = -INFINITY;
        for (const float lane : kLanes) {
            if (swept(lane)) continue;
            float score = -std::abs(lane - lane_) * 0.1f;
            for (const Flyer& coin : seen) {
                if (coin.coin && coin.heading.x == 0 && std::abs(coin.position.x - lane) < 0.6f) score += 1;
            }
            if (score > bestScore) {
                bestScore = score;
                best = lane;
            }
        }
        return lane_ = best;
    }

    /// When a snake that crosses overlaps the duck standing at `x`.
    static std::optional<Window> crossing(const Flyer& snake, float x, float halfWidth) {
        const float speed = FD_Projectile::speed * snake.heading.x;
        if (speed == 0) return {};
        const float reach = kSnakeHalf + halfWidth + kFeetMargin;
        float a = (x - reach - snake.position.x) / speed, b = (x + reach - snake.position.x) / speed;
        if (a > b) std::swap(a, b);
        return Window{a, b};
    }

    /// When a snake along a lane overlaps the heights of the duck, jumps included.
    std::optional<Window> crossingHeight(const Flyer& snake) const {
        const float speed = FD_Projectile::speed * snake.heading.y;
        if (speed == 0) return {};
        const float low = feetHeight() - kSnakeHalf - kMargin, high = feetHeight() + 3.5f + kSnakeHalf;
        float a = (low - snake.position.y) / speed, b = (high - snake.position.y) / speed;
        if (a > b) std::swap(a, b);
        return Window{a, b};
    }

    float gravity() const { return -Physics::gravity.y * duck_->start_grav; }

    float feetHeight() const { return restingMiddle_ - kStandingTop / 2; }

    std::vector<Flyer> flying() const {
        std::vector<Flyer> found;
        for (const Ref<FD_Projectile>& flyer : scene().findAll<FD_Projectile>()) {
            if (!flyer->object().activeInHierarchy()) continue;
            found.push_back({flyer->object().position().xy(), flyer->direction, flyer->object().tag == "Coin"});
        }
        return found;
    }

    Ref<FD_PlayerMovementController> duck_ = scene().find<FD_PlayerMovementController>();
    float restingMiddle_ = duck_->object().position().y;
    float lane_ = 0;
    Reaction<std::vector<Flyer>> reaction_;
};

const BotFor<ForestDefenceBot> kBot("ForestDefence");

}  // namespace
}  // namespace mire
