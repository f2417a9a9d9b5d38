#include <optional>

#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "minigames/farm_forest/forest_power/forest_power.h"
#include "minigames/farm_forest/forest_power/forest_power_course.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Keeps to the side that is clear of the next obstacle in view, and turns over as soon as it has passed one.
class ForestPowerBot : public Bot {
    void play(Player& player) override {
        const std::optional<bool> wantsCeiling = reaction_(clearSide());
        const float gravity = body_->gravityScale;
        if (!wantsCeiling || gravity == 0) return;
        const bool onCeiling = gravity < 0;
        if (*wantsCeiling != onCeiling && Time::unscaledTime() - game_->timeLastSwapped > kRetrySeconds) {
            player.tap(Key::space);
        }
    }

    /// True for the ceiling; none while no obstacle is in view.
    std::optional<bool> clearSide() const {
        const CoursePiece* next = ForestPowerCourse::nextPiece(course_, body_->position().x);
        if (!next || next->nearEdge() > Camera::main().bounds().max.x) return std::nullopt;
        return !next->onCeiling;
    }

    /// A tap that did not take is tried again after this long.
    static constexpr float kRetrySeconds = ForestPower::kFlipPauseSeconds + 0.1f;

    Ref<ForestPower> game_ = scene().find<ForestPower>();
    Ref<Rigidbody> body_ = game_->player->get<Rigidbody>();
    std::vector<CoursePiece> course_ = ForestPowerCourse::lay();
    Reaction<std::optional<bool>> reaction_;
};

const BotFor<ForestPowerBot> kBot("ForestPower");

}  // namespace
}  // namespace mire
