#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/swamp_health/ground_system.h"
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Runs right, hops gaps, steps and brambles a little ahead of them, keeps its head below the pods, and waits for a
/// gap between the drops.
class SwampHealthBot : public Bot {
    struct Intent {
        bool run = false, jump = false;
    };

    /// How far it takes to be up, how far a hop carries, and how much room it leaves a drop, in units and seconds.
    static constexpr float kSpeed = 6.4f, kHopReach = 2.6f, kDuckHalfWidth = 0.75f, kDuckHeight = 1.5f;
    static constexpr float kDropMargin = 0.12f, kJudgeSeconds = 0.9f;

    void play(Player& player) override {
        const Intent now = reaction_(judge());
        player.hold(Key::right, now.run);
        // Up again and again while a hop is wanted: only a fresh press hops.
        wasJumping_ = now.jump && !wasJumping_;
        player.hold(Key::up, wasJumping_);
    }

    Intent judge() {
        const Vec2 at = duck_->object().position().xy();
        // What is seen now is acted on a reaction later, by when the duck has run on at the pace it is seen to go.
        const float pace = std::max(0.f, at.x - std::exchange(lastX_, at.x)) * Time::kFrameRate;
        const float ahead = at.x + std::min(pace, kSpeed) * Reaction<Intent>::kHumanSeconds;
        if (duck_->grounded()) {
            if (const std::optional<float> ground = groundAt(at.x)) floor_ = *ground;
        }
        // A hop may be wanted in the air too: it comes as the duck lands.
        Intent intent{.run = safeToRun(ahead)};
        intent.jump = intent.run && mustHop(ahead, floor_) && !podOver(ahead);
        return intent;
    }

    std::optional<float> groundAt(float x) const {
        const RaycastHit hit = Physics::raycast({x, 8}, {0, -1}, 14, LayerMask{1u << duck_->groundLayer});
        if (!hit) return {};
        return hit.point.y;
    }

    /// A gap, a step up or a bramble lies just ahead.
    bool mustHop(float x, float ground) const {
        for (float d = -0.3f; d < 0.7f; d += 0.1f) {
            const std::optional<float> there = groundAt(x + kDuckHalfWidth * 0.4f + d);
            if (!there || *there < ground - 0.3f || *there > ground + 0.2f) return true;
        }
        for (const Ref<Object>& thorns : scene().findAllTagged("Dead")) {
            if (thorns->name != "thorns") continue;
            const float toIt = thorns->position().x - x;
            if (toIt > 0.85f && toIt < 2) return true;
        }
        return false;
    }

    bool podOver(float x) const {
        for (const Ref<droppoint>& pod : scene().findAll<droppoint>()) {
            const float dx = pod->object().position().x - x;
            if (dx > -0.8f && dx < kHopReach + 0.6f) return true;
        }
        return false;
    }

    /// No drop will pass through the duck if it runs on from there, starting a reaction from now.
    bool safeToRun(float x) const {
        const float lag = Reaction<Intent>::kHumanSeconds;
        const std::optional<float> ground = groundAt(x);
        const float floor = ground.value_or(-3);
        const auto hits = [&](float dropX, float y0, float vy, float since) {
            const float enter = (dropX - kDuckHalfWidth - x) / kSpeed + lag,
                        leave = (dropX + kDuckHalfWidth - x) / kSpeed + lag;
            // Drops that are past, or too far ahead to judge yet, are judged later.
            if (leave < 0 || enter > kJudgeSeconds) return false;
            const float g = -Physics::gravity.y * 1.1f;
            // The drop's times at the duck's head and at the ground.
            const auto timeAt = [&](float y) {
                const float fall = y0 - y;
                return (-vy + std::sqrt(std::max(0.f, vy * vy + 2 * g * fall))) / g - since;
            };
            const float top = timeAt(floor + kDuckHeight), bottom = timeAt(floor);
            const bool hit = std::max(enter, 0.f) - kDropMargin < bottom && top < leave + kDropMargin;
            return hit;
        };
        for (const Ref<Rigidbody>& drop : scene().findAll<Rigidbody>()) {
            if (drop->object().name != "dead") continue;
            const Vec2 p = drop->position();
            if (p.y < floor) continue;
            if (hits(p.x, p.y, -drop->velocity.y, 0)) return false;
        }
        for (const Ref<droppoint1>& source : scene().findAll<droppoint1>()) {
            const Vec2 p = source->object().position().xy();
            for (int k = 0; k < 3; ++k) {
                const float wait = source->droptime - source->dropcounter + k * source->droptime;
                if (hits(p.x, p.y, 0, -wait)) return false;
            }
        }
        for (const Ref<droppoint>& source : scene().findAll<droppoint>()) {
            const Vec2 p = source->object().position().xy();
            for (int k = 0; k < 3; ++k) {
                const float wait = source->droptime - source->dropcounter + k * source->droptime;
                if (hits(p.x, p.y, 0, -wait)) return false;
            }
        }
        return true;
    }

    Ref<SwampHealthDuckControl> duck_ = scene().find<SwampHealthDuckControl>();
    Ref<Rigidbody> body_ = duck_->object().get<Rigidbody>();
    Reaction<Intent> reaction_;
    bool wasJumping_ = false;
    float lastX_ = duck_->object().position().x;
    float floor_ = duck_->object().position().y;
};

const BotFor<SwampHealthBot> kBot("SwampHealth");

}  // namespace
}  // namespace mire
