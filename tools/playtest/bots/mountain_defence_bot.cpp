#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/mountain_defence/mountain_defence.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Follows each rock's flight against the bounce, finds the tilts at which the helmet would meet it before the body
/// does, and turns to the nearest of them for the rock that comes first.
class MountainDefenceBot : public Bot {
    /// About the duck's feet, about which it turns: the helmet's middle and reach, and the body's, with a rock's.
    static constexpr float kHelmetHeight = 1, kHelmetReach = 0.55f + 0.3f;
    static constexpr float kBodyHeight = 0.36f, kBodyReach = 0.4f + 0.3f;
    static constexpr float kLookAhead = 2, kTiltStep = 10;
    /// Where the spin would stop: what a person's delay adds, and what the spin runs on once it is let go.
    static constexpr float kSpinLeadSeconds = Reaction<bool>::kHumanSeconds + 1 / (0.05f * 60), kCloseEnough = 10;

    struct Turn {
        bool left = false, right = false;
    };

    void play(Player& player) override {
        const Turn turn = reaction_(decide());
        player.hold(Key::left, turn.left);
        player.hold(Key::right, turn.right);
    }

    Turn decide() const {
        const auto& body = game_->player->get<Rigidbody>();
        const float heading = body.rotation() + body.angularVelocity * kSpinLeadSeconds;
        // Upright is nearest to every turret's line.
        const float turn = deltaAngle(heading, wantedAngle(heading).value_or(0));
        return {turn > kCloseEnough, turn < -kCloseEnough};
    }

    /// The tilt nearest to `heading` that turns away the first rock to come, if one is coming.
    std::optional<float> wantedAngle(float heading) const {
        float soonest = INFINITY;
        const Object* first = nullptr;
        for (const Ref<Object>& rock : scene().activeObjects()) {
            if (!isLive(*rock)) continue;
            const float arrives = arrival(*rock);
            if (arrives < soonest) {
                soonest = arrives;
                first = rock.get();
            }
        }
        if (!first) return {};
        std::optional<float> best;
        for (float tilt = -180; tilt < 180; tilt += kTiltStep) {
            if (!blocks(*first, tilt)) continue;
            if (!best || std::abs(deltaAngle(heading, tilt)) < std::abs(deltaAngle(heading, *best))) best = tilt;
        }
        return best;
    }

    static bool isLive(const Object& rock) {
        return rock.name == "mas" && rock.find<CircleCollider>() && rock.get<CircleCollider>().enabled();
    }

    Vec2 relative(const Object& rock, float t) const {
        const Vec2 feet{0, game_->bounceHeightAt(game_->timecount + t)};
        return rock.position().xy() + rock.get<Rigidbody>().velocity * t - feet;
    }

    /// When the rock first comes within reach of a helmet turned any way.
    float arrival(const Object& rock) const {
        for (float t = 0; t < kLookAhead; t += Time::kFixedDeltaTime) {
            if (relative(rock, t).length() < kHelmetHeight + kHelmetReach) return t;
        }
        return INFINITY;
    }

    /// Whether, at that tilt, the rock meets the helmet before the body.
    bool blocks(const Object& rock, float tilt) const {
        const Vec2 up = Vec2::fromAngle(tilt + 90);
        for (float t = 0; t < kLookAhead; t += Time::kFixedDeltaTime) {
            const Vec2 at = relative(rock, t);
            if (distance(at, up * kBodyHeight) < kBodyReach) return false;
            if (distance(at, up * kHelmetHeight) < kHelmetReach) return true;
        }
        return false;
    }

    Ref<MountainDefence> game_ = scene().find<MountainDefence>();
    Reaction<Turn> reaction_;
};

const BotFor<MountainDefenceBot> kBot("MountainDefence");

}  // namespace
}  // namespace mire
