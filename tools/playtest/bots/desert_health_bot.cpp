#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/desert_health/desert_health.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Taps Left or Right as a bomb comes into reach, to send it back the way it came, and holds off while a coin is there.
class DesertHealthBot : public Bot {
    /// Where it aims to catch a bomb: this far out from the duck, in the swiping zone.
    static constexpr float kStrikeX = 0.82f, kZoneTop = 0.9f, kZoneBottom = -1.4f;
    /// Seconds between two taps.
    static constexpr float kRestSeconds = 0.25f;

    void play(Player& player) override {
        rest_ -= Time::kFixedDeltaTime;
        int seen = 0;
        if (rest_ <= 0) {
            seen = decide();
            if (seen != 0) rest_ = kRestSeconds;
        }
        const int now = reaction_(seen);
        player.hold(Key::right, now > 0);
        player.hold(Key::left, now < 0);
    }

    /// Which way to flick once its reaction has passed, or 0.
    int decide() const {
        float nearestBomb = INFINITY, bombSide = 0;
        bool coinThere = false;
        for (const Ref<DHObject>& piece : scene().findAll<DHObject>()) {
            const Vec2 then = whereAfter(piece->object().get<Rigidbody>(), Reaction<int>::kHumanSeconds);
            if (std::abs(then.x) > kStrikeX || then.y > kZoneTop || then.y < kZoneBottom) continue;
            if (piece->object().tag == "Coin") {
                coinThere = true;
            } else if (std::abs(then.x) < nearestBomb) {
                nearestBomb = std::abs(then.x);
                bombSide = then.x;
            }
        }
        if (nearestBomb == INFINITY) return 0;
        // A coin in reach is given up only when the bomb beside it is about to land.
        if (coinThere && nearestBomb > kStrikeX * 0.85f) return 0;
        return bombSide >= 0 ? 1 : -1;
    }

    static Vec2 whereAfter(const Rigidbody& body, float seconds) {
        const bool flying = std::abs(body.velocity.y) > 0.5f;
        return body.position() + body.velocity * seconds +
               (flying ? Physics::gravity * (seconds * seconds / 2) : Vec2{});
    }

    float rest_ = 0;
    Reaction<int> reaction_;
};

const BotFor<DesertHealthBot> kBot("DesertHealth");

}  // namespace
}  // namespace mire
