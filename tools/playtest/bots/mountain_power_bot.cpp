#include <array>

#include "engine/draw/sprite.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/mountain_power/mountain_power.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Keeps off the pillar that is warned of and out from under the place where one will come back, walks to the coins
/// that lie on safe pillars, and jumps wherever the way to its goal leaves the top that it stands on.
class MountainPowerBot : public Bot {
    static constexpr float kHalfPillar = 1.15f, kMargin = 0.45f, kArrived = 0.25f, kEdge = 0.55f;
    static constexpr float kRememberSeconds = 2.6f, kCarrySeconds = 0.3f, kFooting = 0.8f;

    struct Moves {
        bool left = false, right = false, jump = false;
    };
    struct Top {
        float x, y;
    };

    void play(Player& player) override {
        const Moves moves = reaction_(decide());
        player.hold(Key::left, moves.left);
        player.hold(Key::right, moves.right);
        player.hold(Key::up, moves.jump);
    }

    /// A person remembers a warning through the dark moments of its blinking, and until the danger is over.
    void rememberWarnings() {
        const float now = Time::sceneTime();
        if (!sign_->enabled()) return;
        const Vec2 sign = sign_->object().position().xy();
        (sign.y < 1 ? warnedX_ : returnX_) = sign.x;
        (sign.y < 1 ? warnedUntil_ : returnUntil_) = now + kRememberSeconds;
    }

    Moves decide() {
        rememberWarnings();
        const Vec2 duck = duck_->position().xy();
        const std::vector<Top> tops = safeTops();
        if (tops.empty()) return {};
        const Top* goal = &tops.front();
        for (const Top& top : tops) {
            if (std::abs(top.x - duck.x) < std::abs(goal->x - duck.x)) goal = &top;
        }
        for (const Top& top : tops) {
            if (hasCoinOn(top) && std::abs(top.x - duck.x) < 5 && std::abs(top.x - goal->x) > 0.3f) goal = &top;
        }
        // Momentum carries the duck on for as long as a person takes to let go.
        const float vx = duck_->get<Rigidbody>().velocity.x;
        const float way = goal->x - (duck.x + vx * kCarrySeconds);
        if (std::abs(way) < kArrived) return {};
        const float direction = way < 0 ? -1.f : 1.f;
        const std::optional<Top> here = topUnder(duck.x);
        const std::optional<Top> ahead = topUnder(duck.x + direction * (kEdge + std::abs(vx) * kCarrySeconds));
        const float standing = here ? here->y : duck.y - 0.46f;
        const bool jump = !ahead || ahead->y > standing + 0.3f;
        return {direction<0, direction> 0, jump};
    }

    /// Places to stand on the tops of the pillars that stand still, away from every danger.
    std::vector<Top> safeTops() const {
        std::vector<Top> tops;
        const float now = Time::sceneTime();
        for (const Ref<Object>& column : game_->columns) {
            const Vec2 at = column->position().xy();
            if (std::abs(column->get<Rigidbody>().velocity.y) > 0.5f || at.y < -8) continue;
            if (now < warnedUntil_ && std::abs(warnedX_ - at.x) < 0.1f) continue;
            if (isCovered(column)) continue;
            for (float x = at.x - kFooting; x <= at.x + kFooting; x += 0.2f) {
                if (now < returnUntil_ && std::abs(returnX_ - x) < kHalfPillar + kMargin) continue;
                if (isUnderFalling(x)) continue;
                tops.push_back({x, at.y + 1.1f});
            }
        }
        return tops;
    }

    bool isUnderFalling(float x) const {
        for (const Ref<Object>& column : game_->columns) {
            const Rigidbody& body = column->get<Rigidbody>();
            if (body.velocity.y < -1 && column->position().y > -4 &&
                std::abs(column->position().x - x) < kHalfPillar + kMargin) {
                return true;
            }
        }
        return false;
    }

    bool isCovered(const Ref<Object>& column) const {
        for (const Ref<Object>& other : game_->columns) {
            if (other != column && other->position().y > column->position().y + 1 &&
                std::abs(other->position().x - column->position().x) < 2 * kHalfPillar) {
                return true;
            }
        }
        return false;
    }

    std::optional<Top> topUnder(float x) const {
        std::optional<Top> highest;
        for (const Ref<Object>& column : game_->columns) {
            const Vec2 at = column->position().xy();
            if (std::abs(at.x - x) > kHalfPillar || at.y < -8 || column->get<Rigidbody>().velocity.y < -0.5f) continue;
            if (!highest || at.y + 1.1f > highest->y) highest = Top{at.x, at.y + 1.1f};
        }
        return highest;
    }

    bool hasCoinOn(const Top& top) const {
        for (const Ref<Object>& coin : scene().findAllTagged("Coin")) {
            const Vec2 at = coin->position().xy();
            if (std::abs(at.x - top.x) < 0.3f && at.y > top.y - 0.3f && at.y < top.y + 1.5f) return true;
        }
        return false;
    }

    Ref<MP_Game> game_ = scene().find<MP_Game>();
    Ref<Sprite> sign_ = scene().find<MP_Warning>()->sr;
    Ref<Object> duck_ = scene().findNamed("player");
    Reaction<Moves> reaction_;
    float warnedX_ = 0, returnX_ = 0, warnedUntil_ = -1, returnUntil_ = -1;
};

const BotFor<MountainPowerBot> kBot("MountainPower");

}  // namespace
}  // namespace mire
