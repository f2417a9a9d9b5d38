#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/swamp_defence/swamp_defence.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Shoves the bomb that will blow first off the nearer side that it can reach, picks up coins between bombs, and
/// stops short of the edge.
class SwampDefenceBot : public Bot {
    /// Where the duck's middle may go, how far it coasts when it lets go, and what counts as on the raft.
    static constexpr float kSafeX = 3.7f, kCoast = 0.4f, kRaftReach = 4.6f, kNearDeckY = 0;

    void play(Player& player) override {
        const int way = reaction_(decide());
        player.hold(Key::left, way < 0);
        player.hold(Key::right, way > 0);
    }

    int decide() const {
        const Object& body = duck_->object();
        const float x = body.position().x;
        // Where the duck will be once what is decided now has been done.
        const float ahead = x + duck_->speed * Reaction<int>::kHumanSeconds;

        Ref<SwampDefenceBomb> first;
        for (const Ref<SwampDefenceBomb>& bomb : scene().findAll<SwampDefenceBomb>()) {
            const Vec3 at = bomb->object().position();
            if (at.y < SwampDefenceBomb::kExplodesAboveY || at.y > kNearDeckY || std::abs(at.x) > kRaftReach) continue;
            if (!first || bomb->time < first->time) first = bomb;
        }
        float goal = 0;
        if (first) {
            const float bombX = first->object().position().x;
            goal = bombX > x ? INFINITY : -INFINITY;
        } else if (const Ref<Object> coin = nearestCoin(x)) {
            goal = coin->position().x;
        }
        const float wanted = std::clamp(goal, -kSafeX, kSafeX);
        const int way = wanted > ahead + 0.15f ? 1 : wanted < ahead - 0.15f ? -1 : 0;
        if (std::abs(ahead + way * kCoast) > kSafeX && way * ahead > 0) return 0;
        return way;
    }

    Ref<Object> nearestCoin(float x) const {
        Ref<Object> nearest;
        for (const Ref<Object>& coin : scene().findAllTagged("Coin")) {
            const Vec3 at = coin->position();
            if (at.y > kNearDeckY || at.y < SwampDefenceBomb::kExplodesAboveY || std::abs(at.x) > kSafeX + 0.3f)
                continue;
            if (!nearest || std::abs(at.x - x) < std::abs(nearest->position().x - x)) nearest = coin;
        }
        return nearest;
    }

    Ref<SwampDefenseDuck> duck_ = scene().find<SwampDefenseDuck>();
    Reaction<int> reaction_;
};

const BotFor<SwampDefenceBot> kBot("SwampDefence");

}  // namespace
}  // namespace mire
