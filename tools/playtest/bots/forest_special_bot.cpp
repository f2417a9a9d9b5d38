#include <cmath>

#include "engine/input/input.h"
#include "minigames/farm_forest/forest_special/forest_special.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Holds the pointer at the height that puts the spear's tip in the way of the next melon, and keeps it out of the way
/// of every bomb that is about to pass.
class ForestSpecialBot : public Bot {
    static constexpr float kLowest = -9, kHighest = 75, kStep = 1, kSweepStep = 4;
    /// The soonest that the tip gets anywhere; how long it stays clear of bombs once there, and by how much.
    static constexpr float kLead = 0.05f, kBombWindow = 0.3f, kBombMargin = 0.4f;
    /// About how long a bomb takes to pass the tip.
    static constexpr float kPassingSeconds = 0.15f;
    /// How fast a hand moves the pointer, in views a second; the spear sweeps through whatever lies between.
    static constexpr float kHandSpeed = 1.4f;

    struct Flyer {
        Vec2 position;
        float speed;
        bool bomb;
    };

    void play(Player& player) override {
        // It sees what flew a reaction ago, and knows how they fly on; what came since, it has yet to see.
        std::vector<Flyer> seen = reaction_(flying());
        for (Flyer& flyer : seen) flyer.position.x -= flyer.speed * Reaction<int>::kHumanSeconds;
        const float aim = wantedAim(seen);
        hand_ = moveTowards(hand_, (aim + 10) / 110, kHandSpeed * Time::unscaledDeltaTime());
        // A press that the card took never reaches the game: lift the finger and put it down again.
        if (pressed_ && !Input::mouseHeld()) {
            player.release();
            pressed_ = false;
            return;
        }
        player.press(Player::inView(0.5f, hand_));
        pressed_ = true;
    }

    Vec2 tipAt(float degrees) const { return joust_->joust_pos.xy() + Vec2::fromAngle(degrees) * joust_->length; }

    /// Seconds until it passes the tip at that angle; negative once it has.
    static float arrival(const Flyer& flyer, Vec2 tip) { return (flyer.position.x - tip.x) / flyer.speed; }

    /// Whether the tip can sweep from where the hand now holds it to that angle, and stay there until `holdUntil`
    /// seconds from now, without meeting a bomb.
    bool safe(float degrees, const std::vector<Flyer>& flyers, float holdUntil = 0) const {
        const float from = hand_ * 110 - 10;
        const float sweep = std::abs(degrees - from), degreesPerSecond = kHandSpeed * 110;
        for (float done = 0;; done = std::min(sweep, done + kSweepStep)) {
            const float at = from + std::copysign(done, degrees - from);
            const float when = kLead + done / degreesPerSecond;
            const float until =
                done >= sweep ? std::max(when + kBombWindow, holdUntil) : when + kSweepStep / degreesPerSecond;
            if (!clearOfBombs(at, when - kPassingSeconds, until + kPassingSeconds, flyers)) return false;
            if (done >= sweep) return true;
        }
    }

    bool clearOfBombs(float degrees, float from, float until, const std::vector<Flyer>& flyers) const {
        const Vec2 tip = tipAt(degrees);
        return std::ranges::none_of(flyers, [&](const Flyer& flyer) {
            const float t = arrival(flyer, tip);
            return flyer.bomb && std::abs(flyer.position.y - tip.y) < 0.5f + kBombMargin && t > from && t < until;
        });
    }

    float wantedAim(const std::vector<Flyer>& flyers) {
        float best = NAN, soonest = INFINITY;
        for (const Flyer& melon : flyers) {
            if (melon.bomb) continue;
            const float sine = (melon.position.y - joust_->joust_pos.y) / joust_->length;
            if (std::abs(sine) > 1) continue;
            const float degrees = std::asin(sine) * kRadToDeg;
            const float t = arrival(melon, tipAt(degrees));
            if (t < kLead || t > soonest || degrees < kLowest || degrees > kHighest) continue;
            if (!safe(degrees, flyers, t)) continue;
            soonest = t;
            best = degrees;
        }
        if (!std::isnan(best)) return target_ = best;
        if (safe(target_, flyers)) return target_;
        // Below every throw is the place to wait, if it can get there.
        for (float degrees = kLowest; degrees <= kHighest; degrees += kStep) {
            if (safe(degrees, flyers)) return target_ = degrees;
        }
        return target_;
    }

    std::vector<Flyer> flying() const {
        std::vector<Flyer> found;
        const float speed = std::max(0.01f, FSp_Projectile::speed * Time::kFrameRate);
        for (const Ref<FSp_Projectile>& flyer : scene().findAll<FSp_Projectile>()) {
            if (!flyer->object().activeInHierarchy() || flyer->has_been_pierced) continue;
            found.push_back({flyer->object().position().xy(), speed, flyer->type == FSp_ProjectileType::BOMB});
        }
        return found;
    }

    Ref<FSp_JoustController> joust_ = scene().find<FSp_JoustController>();
    Reaction<std::vector<Flyer>> reaction_;
    float hand_ = 0.5f, target_ = 45;
    bool pressed_ = false;
};

const BotFor<ForestSpecialBot> kBot("ForestSpecial");

}  // namespace
}  // namespace mire
