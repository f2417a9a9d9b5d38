#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Runs to stand a little left of where the ball will come down, so that the header sends it right, and jumps into it
/// when it is close.
class DesertPowerBot : public Bot {
    /// Where the ball's middle meets the top of a standing duck, and how far left of the ball the duck stands.
    static constexpr float kHitY = -1.72f, kLead = 0.6f;
    static constexpr float kWaitX = -4, kNear = 0.12f;
    /// Seconds before the ball comes down at which it jumps.
    static constexpr float kJumpSeconds = 0.16f;

    struct Wants {
        float x = kWaitX;
        bool jump = false;
    };

    void play(Player& player) override {
        const Wants wants = reaction_(decide());
        const float x = duck_->object().position().x;
        player.hold(Key::right, wants.x > x + kNear);
        player.hold(Key::left, wants.x < x - kNear);
        player.hold(Key::up, wants.jump);
    }

    /// Like a person it reads each flight once, and the faster the ball the worse: its guess of the speed is off by a
    /// share that it draws afresh whenever the ball is struck.
    Vec2 judged(Vec2 velocity) {
        constexpr float kTimingSeconds = 0.05f, kPlacing = 0.1f;
        constexpr float kKick = 2, kMisjudgedShare = 0.1f;
        if ((velocity - seen_).length() > kKick) {
            misjudged_ = Vec2{gaussian(), gaussian()} * kMisjudgedShare;
            lateBy_ = gaussian() * kTimingSeconds;
            offBy_ = gaussian() * kPlacing;
        }
        seen_ = velocity;
        return velocity + Vec2{std::abs(velocity.x) * misjudged_.x, std::abs(velocity.y) * misjudged_.y};
    }

    float gaussian() {
        float sum = 0;
        for (int i = 0; i < 4; ++i) sum += random_.range(-1, 1);
        return sum * 0.866f;
    }

    Wants decide() {
        const Rigidbody& ball = ball_->object().get<Rigidbody>();
        if (ball.gravityScale <= 0) return {.x = Court::kServe.x - kLead};
        const float g = -Physics::gravity.y * ball.gravityScale;
        const Vec2 place = ball.position(), velocity = judged(ball.velocity);
        // The later root of place.y + v t - g t^2 / 2 = kHitY.
        const float b = velocity.y, c = place.y - kHitY;
        const float root = b * b + 2 * g * c;
        if (root < 0) return {};
        const float t = (b + std::sqrt(root)) / g;
        const float landing = place.x + velocity.x * t;
        if (landing > 0) return {};
        const float x = duck_->object().position().x, wanted = landing - kLead + offBy_;
        return {.x = wanted,
                .jump = t < kJumpSeconds + Reaction<bool>::kHumanSeconds + lateBy_ && std::abs(wanted - x) < 0.6f};
    }

    Ref<VolleyballPlayer> duck_ = scene().find<VolleyballPlayer>();
    Ref<Volleyball> ball_ = scene().find<Volleyball>();
    Reaction<Wants> reaction_;
    RandomStream random_{static_cast<std::uint64_t>(Random::integer(0, 1 << 30))};
    Vec2 seen_, misjudged_;
    float lateBy_ = 0, offBy_ = 0;
};

const BotFor<DesertPowerBot> kBot("DesertPower");

}  // namespace
}  // namespace mire
