#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Keeps the throttle open and leans the bike to match the ground ahead, or, in the air, the ground where it will land.
class MountainHealthBot : public Bot {
    /// It judges the frame's angle this far ahead.
    static constexpr float kLeadSeconds = 0.25f;
    /// How far below the wheels the ground may lie for the bike to count as on it.
    static constexpr float kGroundGap = 0.9f;

    void play(Player& player) override {
        const Rigidbody& frame = *game_->bikeBody;
        const Vec2 at = frame.position();
        const bool airborne = at.y - course_->heightAt(at.x) > 1 + kGroundGap;
        const float lookAhead = airborne ? frame.velocity.x * 0.5f : 1.2f;
        const float wanted = course_->slopeAt(at.x + lookAhead);
        const float heading = frame.object().angle() + frame.angularVelocity * kLeadSeconds;
        const float error = deltaAngle(wanted, heading);

        const Decision decision = reaction_({error > tolerance_, error < -tolerance_, true});
        player.hold(Key::right, decision.noseDown);
        player.hold(Key::left, decision.noseUp);
        player.hold(Key::up, decision.drive);
    }

    struct Decision {
        bool noseDown = false, noseUp = false, drive = false;
    };

    Ref<MountainHealth> game_ = scene().find<MountainHealth>();
    Ref<MountainCourse> course_ = scene().find<MountainCourse>();
    Reaction<Decision> reaction_;
    /// Degrees of lean it lets pass: some riders are fussier than others.
    float tolerance_ = Random::range(5, 11);
};

const BotFor<MountainHealthBot> kBot("MountainHealth");

}  // namespace
}  // namespace mire
