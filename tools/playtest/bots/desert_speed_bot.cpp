#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/desert_speed/desert_speed.h"
#include "minigames/mountain_desert_swamp/desert_speed/dune_terrain.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Dives down every face it sees coming, and spins a backflip whenever the jump looks long enough to land it.
class DesertSpeedBot : public Bot {
    /// How far ahead it judges the slope, in seconds of travel.
    static constexpr float kLookAhead = 0.3f;
    /// The wheels ride this far below the board's middle.
    static constexpr float kRideHeight = 0.75f;
    /// Spare seconds that it wants after a flip before it lands, and the turn at which a flip counts as done.
    static constexpr float kSpareSeconds = 0.8f, kDoneDegrees = 335;

    struct Wants {
        bool dive = false, spin = false;
    };

    void play(Player& player) override {
        const Wants wants = reaction_(decide());
        player.hold(Key::down, wants.dive);
        player.hold(Key::left, wants.spin);
    }

    Wants decide() const {
        const Rigidbody& body = board_->object().get<Rigidbody>();
        const Vec2 place = body.position(), velocity = body.velocity;
        const float ahead = place.x + velocity.x * kLookAhead;
        Wants wants{.dive = slopeAt(ahead) < 0};
        if (board_->touchingGround) return wants;

        const float turned = std::fmod(std::fmod(body.rotation(), 360.f) + 360, 360.f);
        const float rate = board_->maxRotationSpeed * 225;
        const float needed = (360 - turned) / rate + kSpareSeconds;
        wants.spin = turned < kDoneDegrees && secondsToLand(place, velocity, board_->softGravScale) > needed;
        // A dive would cut the jump short of the flip.
        if (wants.spin || (turned > 20 && turned < kDoneDegrees)) wants.dive = false;
        return wants;
    }

    static float slopeAt(float x) {
        constexpr float kStep = 0.25f;
        return (DS_TerrainGenerator::GetPathPosY(x + kStep) - DS_TerrainGenerator::GetPathPosY(x - kStep)) /
               (2 * kStep);
    }

    static float secondsToLand(Vec2 place, Vec2 velocity, float gravityScale) {
        const Vec2 gravity = Physics::gravity * gravityScale;
        for (float t = 0; t < 4; t += Time::kFixedDeltaTime) {
            const Vec2 at = place + velocity * t + gravity * (t * t / 2);
            if (at.y - kRideHeight <= DS_TerrainGenerator::GetPathPosY(at.x)) return t;
        }
        return 4;
    }

    Ref<DS_Player> board_ = scene().find<DS_Player>();
    Reaction<Wants> reaction_;
};

const BotFor<DesertSpeedBot> kBot("DesertSpeed");

}  // namespace
}  // namespace mire
