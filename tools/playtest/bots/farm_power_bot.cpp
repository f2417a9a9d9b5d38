#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_power/farm_power.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Steers the barbell into the way of the next ball, and out of that of the next coin.
class FarmPowerBot : public Bot {
    /// Barbell angles: resting in front, on guard between throws, and how far it keeps from a coin.
    static constexpr float kRest = -90, kGuard = -60, kClearance = 65;
    static constexpr float kReach = 2.2f;
    /// How far ahead it judges the swing.
    static constexpr float kLeadSeconds = 0.42f;

    struct Arrival {
        float seconds, angle;
    };

    void play(Player& player) override {
        const float heading = game_->barang - game_->barweight * kLeadSeconds;
        player.hold(Key::space, reaction_(heading < wantedAngle()));
    }

    float wantedAngle() const {
        float soonest = INFINITY, wanted = kGuard;
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const std::optional<Arrival> arrival = arrivalOf(*body);
            if (!arrival || arrival->seconds > soonest) continue;
            soonest = arrival->seconds;
            wanted = arrival->angle;
            if (body->object().name == kLaunchedHazard) continue;
            wanted = wanted - kClearance > kRest - 20 ? kRest : wanted + kClearance;
        }
        return wanted;
    }

    /// When, and at which barbell angle, a throw comes within reach.
    std::optional<Arrival> arrivalOf(const Rigidbody& body) const {
        if (body.type != BodyType::dynamic || !body.object().get<Collider>().enabled()) return {};
        const Vec2 start = body.position() - game_->bar->position().xy();
        for (float t = 0; t < 3; t += Time::kFixedDeltaTime) {
            const Vec2 place = start + body.velocity * t + Physics::gravity * (t * t / 2);
            if (place.length() < kReach) return Arrival{t, place.angle() - 90};
        }
        return {};
    }

    Ref<farmPower> game_ = scene().find<farmPower>();
    Reaction<bool> reaction_;
};

const BotFor<FarmPowerBot> kBot("FarmPower");

}  // namespace
}  // namespace mire
