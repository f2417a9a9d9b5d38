#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/common/warn_icon.h"
#include "minigames/farm_forest/radi_zozider/radi_zozider.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Turns the shield to the burr that will arrive first, and out of the way of a coin that comes sooner.
class RadiZoziderBot : public Bot {
    /// Where the shield meets what comes; how far to each side it covers, and how far a coin must be kept from it.
    static constexpr float kReach = 1.85f, kCover = 30, kCoinClearance = 55;
    static constexpr float kPointerReach = 3;

    struct Incoming {
        float seconds, degrees;
        bool hazard;
    };

    void play(Player& player) override {
        const std::optional<float> aim = reaction_(wantedAim());
        if (!aim) return;
        player.moveTo(Player::over(Vec2::fromAngle(*aim) * kPointerReach + game_->shield->position().xy()));
    }

    std::optional<float> wantedAim() const {
        std::vector<Incoming> coming = incoming();
        std::ranges::sort(coming, {}, &Incoming::seconds);
        const auto burr = std::ranges::find_if(coming, &Incoming::hazard);
        if (burr == coming.end()) return {};
        float aim = burr->degrees;
        for (auto coin = coming.begin(); coin != burr; ++coin) {
            const float gap = deltaAngle(coin->degrees, aim);
            if (std::abs(gap) >= kCoinClearance) continue;
            // Keeps the burr covered, and swings as far from the coin as that allows.
            aim = burr->degrees + std::copysign(kCover * 0.8f, gap == 0 ? 1.f : gap);
        }
        return aim;
    }

    /// What flies at the duck, and what is announced.
    std::vector<Incoming> incoming() const {
        std::vector<Incoming> found;
        const Vec2 middle = game_->shield->position().xy();
        for (const Ref<Rigidbody>& body : scene().findAll<Rigidbody>()) {
            const std::string& name = body->object().name;
            if (name != kLaunchedHazard && name != kLaunchedCoin) continue;
            const Vec2 from = body->position() - middle;
            if (dot(from, body->velocity) >= 0) continue;
            const float speed = std::max(0.1f, body->velocity.length());
            found.push_back({(from.length() - kReach) / speed, from.angle(), name == kLaunchedHazard});
        }
        for (const Ref<WarnIcon>& icon : scene().findAll<WarnIcon>()) {
            const Vec2 from = icon->object().position().xy() * WarnIcon::kLaunchReach - middle;
            const float wait = icon->object().get<Sprite>().color.a;
            const float speed = std::max(0.1f, icon->v.length());
            found.push_back({wait + (from.length() - kReach) / speed, from.angle(), icon->create.name == "burr"});
        }
        return found;
    }

    Ref<shieldScript> game_ = scene().find<shieldScript>();
    Reaction<std::optional<float>> reaction_;
};

const BotFor<RadiZoziderBot> kBot("RadiZozider");

}  // namespace
}  // namespace mire
