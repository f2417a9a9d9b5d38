#include <cmath>
#include <optional>

#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "minigames/mountain_desert_swamp/swamp_special/swamp_special.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Picks the apple that the claw can meet at the belt with no bomb near, leads it by the belt's travel during the
/// drop, and drops when the claw will be over that spot. Its aim is a little off, and more so as the belt speeds up.
class SwampSpecialBot : public Bot {
    /// Units: how close it must be over its spot to drop, and how far from the claw a bomb must keep.
    static constexpr float kOnSpot = 0.12f, kBombClearance = 1.35f;
    static constexpr float kAimSpread = 0.04f;
    /// Units a second that a held arrow moves the claw's aim.
    static constexpr float kClawSpeed = 6;
    /// The claw's height below which its fingers reach down among the items.
    static constexpr float kLowAt = -1.2f;
    /// After this long with no safe chance it grows impatient, and lets bombs come closer.
    static constexpr float kPatienceSeconds = 2, kImpatientClearance = 0.7f;

    struct Keys {
        bool left = false, right = false, drop = false;
    };

    void play(Player& player) override {
        const ClawControl& claw = *game_->claw;
        Keys keys;
        waited_ = claw.state == "ready" ? waited_ + Time::kFixedDeltaTime : 0;
        if (claw.state == "ready") {
            // Where the claw will be heading once its hand has done what it is doing now: the claw eases on towards
            // its aim even while it drops.
            const float moving = static_cast<float>(applied_.right) - static_cast<float>(applied_.left);
            const float x = claw.targetx + moving * kClawSpeed * Reaction<bool>::kHumanSeconds;
            if (const std::optional<float> spot = bestSpot(x)) {
                const float aim = *spot + error_;
                keys.right = aim > x + kOnSpot;
                keys.left = aim < x - kOnSpot;
                keys.drop = !keys.left && !keys.right && safeToDrop(x);
            }
        } else {
            error_ = Random::range(-kAimSpread, kAimSpread) * game_->beltSpeed;
        }
        applied_ = reaction_(keys);
        player.hold(Key::left, applied_.left);
        player.hold(Key::right, applied_.right);
        player.hold(Key::down, applied_.drop);
    }

    /// Seconds from a drop to the bottom, and from a drop to when the fingers come down among the items and are back
    /// above them.
    float dropSeconds() const { return (ClawControl::kTop - ClawControl::kBottom) / (2 * game_->beltSpeed); }
    float lowFrom() const { return (ClawControl::kTop - kLowAt) / (2 * game_->beltSpeed); }
    float lowUntil() const { return dropSeconds() + (kLowAt - ClawControl::kBottom) / (4 * game_->beltSpeed); }

    /// Where the claw should be when it drops to meet the nearest apple that it can reach in time.
    std::optional<float> bestSpot(float clawX) const {
        const float lead = dropSeconds() + Reaction<bool>::kHumanSeconds;
        std::optional<float> best;
        for (const Ref<SwampSpecialItem>& item : scene().findAll<SwampSpecialItem>()) {
            if (item->bomb) continue;
            const float meet = item->object().position().x - game_->beltSpeed * lead;
            const float travel = std::abs(meet - clawX) / kClawSpeed;
            const float reachable = item->object().position().x - game_->beltSpeed * (lead + travel);
            if (reachable < -ClawControl::kReach + 0.3f || reachable > ClawControl::kReach) continue;
            if (!best || std::abs(reachable - clawX) < std::abs(*best - clawX)) best = reachable;
        }
        return best;
    }

    /// No bomb comes near the claw while its fingers are down.
    bool safeToDrop(float clawX) const {
        const float speed = game_->beltSpeed, from = lowFrom() - 0.3f, until = lowUntil() + 0.3f;
        const float clearance = waited_ > kPatienceSeconds ? kImpatientClearance : kBombClearance;
        for (const Ref<SwampSpecialItem>& item : scene().findAll<SwampSpecialItem>()) {
            if (!item->bomb) continue;
            for (float t = from; t < until; t += 0.05f) {
                if (std::abs(item->object().position().x - speed * t - clawX) < clearance) return false;
            }
        }
        return true;
    }

    Ref<SwampSpecial> game_ = scene().find<SwampSpecial>();
    Reaction<Keys> reaction_;
    Keys applied_;
    float error_ = 0, waited_ = 0;
};

const BotFor<SwampSpecialBot> kBot("SwampSpecial");

}  // namespace
}  // namespace mire
