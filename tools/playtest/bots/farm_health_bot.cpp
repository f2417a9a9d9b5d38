#include <cmath>

#include "engine/physics/rigidbody.h"
#include "minigames/common/pieces.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/farm_health/farm_health.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Keeps the ball where no warned bomb will fall, and under a warned coin if it can; jumps over the bombs that the
/// belt brings, running on until it is past them. It runs with the Left and Right keys and jumps with Up.
class FarmHealthBot : public Bot {
    static constexpr float kLeftmost = -4.5f, kRightmost = 4.5f, kStep = 0.25f;
    /// How far from a bomb's fall it keeps the ball's centre, and how near to a coin's it must be.
    static constexpr float kBombClearance = 2.1f, kCoinReach = 0.7f;
    static constexpr float kSlack = 0.2f;
    /// Most drops fall to the left of it, and the belt takes them away.
    static constexpr float kHome = 2.2f;
    /// It decides to jump a bomb on the belt this long before it would touch; its reaction takes most of that.
    static constexpr float kJumpLeadSeconds = 0.33f;

    void play(Player& player) override {
        if (!game_ || !game_->playerball) return;
        const float x = game_->playerball->position().x;
        const float wanted = target(x);
        const bool leap = beltBombIsClose(x), vault = leap || vaulting(x);
        player.hold(Key::right, run_(x < wanted - kSlack || vault));
        player.hold(Key::left, back_(x > wanted + kSlack && !vault));
        player.hold(Key::up, jump_(leap));
    }

    /// Where a warned or falling drop will come down, and whether it is a bomb.
    struct Fall {
        float x;
        bool bomb;
    };

    std::vector<Fall> falls() const {
        std::vector<Fall> found;
        for (const Ref<WarnIcon>& icon : scene().findAll<WarnIcon>()) {
            found.push_back({icon->object().position().x * WarnIcon::kLaunchReach, icon->create.name == "bomb"});
        }
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const Object& drop = body->object();
            if (drop.position().y < beltTop() + 1.2f) continue;
            if (drop.name == kLaunchedHazard || drop.name == kLaunchedCoin) {
                found.push_back({drop.position().x, drop.name == kLaunchedHazard});
            }
        }
        return found;
    }

    float target(float x) const {
        const std::vector<Fall> coming = falls();
        float best = x, lowest = INFINITY;
        for (float place = kLeftmost; place <= kRightmost; place += kStep) {
            float cost = std::abs(place - kHome) * 0.2f + std::abs(place - x) * 0.4f;
            for (const Fall& fall : coming) {
                const float apart = std::abs(place - fall.x);
                if (fall.bomb && apart < kBombClearance) cost += 100 - apart * 10;
                if (!fall.bomb && apart < kCoinReach) cost -= 3;
            }
            for (const float bomb : beltBombs()) {
                if (std::abs(place - bomb) < game_->ballRadius + kBombRadius + 0.3f) cost += 50;
            }
            if (cost < lowest) {
                lowest = cost;
                best = place;
            }
        }
        return best;
    }

    std::vector<float> beltBombs() const {
        std::vector<float> found;
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const Object& bomb = body->object();
            if (bomb.name == kLaunchedHazard && bomb.position().y < beltTop() + 1.2f)
                found.push_back(bomb.position().x);
        }
        return found;
    }

    bool beltBombIsClose(float x) const {
        if (!FarmHealth::ground) return false;
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const Object& bomb = body->object();
            if (bomb.name != kLaunchedHazard || bomb.position().y > beltTop() + 1.2f) continue;
            const float gap = std::abs(bomb.position().x - x) - game_->ballRadius - kBombRadius;
            const float closing = (game_->speed - body->velocity.x) * (bomb.position().x > x ? 1 : -1);
            if (closing > 0 && gap / closing < kJumpLeadSeconds) return true;
            if (gap < 0.15f) return true;
        }
        return false;
    }

    /// In the air over a bomb on the belt, it runs on until it is past.
    bool vaulting(float x) const {
        if (FarmHealth::ground) return false;
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const Object& bomb = body->object();
            if (bomb.name != kLaunchedHazard || bomb.position().y > beltTop() + 1.2f) continue;
            const float ahead = bomb.position().x - x;
            if (ahead > -(game_->ballRadius + kBombRadius + 0.4f) && ahead < 2.5f) return true;
        }
        return false;
    }

    float beltTop() const { return game_->playerball->position().y - game_->ballRadius - 0.1f; }

    Ref<FarmHealth> game_ = scene().find<FarmHealth>();
    Reaction<bool> run_, back_, jump_;
};

const BotFor<FarmHealthBot> kBot("FarmHealth");

}  // namespace
}  // namespace mire
