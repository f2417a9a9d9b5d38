#include <optional>

#include "engine/camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Picks the lowest bomb, or else the lowest coin, drags the pocket away from where it will be, and lets go.
class DesertDefenceBot : public Bot {
    static constexpr float kPull = 1.3f, kStoneSpeed = 20, kStoneGravity = 0.25f;
    /// Seconds that a drag takes, and the pause after a shot.
    static constexpr float kDragSeconds = 0.2f, kRestSeconds = 0.12f;

    struct Target {
        Vec2 place, velocity;
    };

    void play(Player& player) override {
        const std::optional<Target> seen = reaction_(lowest());
        clock_ += Time::deltaTime();
        if (!pulling_) {
            if (!seen || clock_ < kRestSeconds) return;
            player.press(Player::over(DesertDefence::kRest.xy()));
            pulling_ = true;
            clock_ = 0;
            return;
        }
        if (seen) player.moveTo(Player::over(pullFor(*seen)));
        if (clock_ < kDragSeconds) return;
        player.release();
        pulling_ = false;
        clock_ = 0;
    }

    /// Where the target will be when a stone reaches it, a little raised for the stone's fall; the pull is opposite.
    static Vec2 pullFor(const Target& target) {
        const Vec2 rest = DesertDefence::kRest.xy();
        // What it sees is a reaction old, so it reckons on from there.
        Vec2 aim = target.place + target.velocity * Reaction<bool>::kHumanSeconds;
        for (int i = 0; i < 3; ++i) {
            const float t = distance(aim, rest) / kStoneSpeed + kDragSeconds;
            const float drop = -Physics::gravity.y * kStoneGravity * t * t / 2;
            aim = target.place + target.velocity * (t + Reaction<bool>::kHumanSeconds) + Vec2{0, drop};
        }
        return rest - (aim - rest).normalized() * kPull;
    }

    std::optional<Target> lowest() const {
        const float top = Camera::main().viewportToWorld({0, 1}).y;
        std::optional<Target> best;
        bool bestIsBomb = false;
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const Object& object = body->object();
            const bool bomb = object.name == "cbomb";
            if ((!bomb && object.name != "ccoin") || object.isDoomed() || body->position().y > top) continue;
            if (best && (bestIsBomb && !bomb)) continue;
            if (best && bestIsBomb == bomb && body->position().y > best->place.y) continue;
            best = Target{body->position(), body->velocity};
            bestIsBomb = bomb;
        }
        return best;
    }

    Reaction<std::optional<Target>> reaction_;
    bool pulling_ = false;
    float clock_ = 0;
};

const BotFor<DesertDefenceBot> kBot("DesertDefence");

}  // namespace
}  // namespace mire
