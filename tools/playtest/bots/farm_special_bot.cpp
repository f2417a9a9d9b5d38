#include <cmath>

#include "engine/random.h"
#include "minigames/farm_forest/farm_special/farm_special.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Strikes as the arrow crosses the middle of the green wedge. It sees the swing coming, as a person does, so it
/// presses a reaction ahead of time, and misses by a little, as a person does: by more as the arrow grows faster.
class FarmSpecialBot : public Bot {
    static constexpr float kSwingDegrees = 45;
    /// Its timing is off by up to this many seconds either way.
    static constexpr float kTimingError = 0.04f;
    static constexpr float kRestSeconds = 0.3f;

    void play(Player& player) override {
        const float ahead = Reaction<bool>::kHumanSeconds + error_;
        const float apart = angleIn(ahead) - wedgeIn(ahead);
        const bool crossing = (apart > 0) != (lastApart_ > 0) && rest_ <= 0;
        lastApart_ = apart;
        rest_ -= Time::unscaledDeltaTime();
        if (crossing) {
            rest_ = kRestSeconds;
            error_ = random_.range(-kTimingError, kTimingError);
        }
        if (strike_(crossing)) player.tap(Key::space);
    }

    float angleIn(float seconds) const {
        return std::sin(game_->timer + game_->currentSpeed * seconds) * kSwingDegrees;
    }

    /// The wedges close a quarter of the way to their target in each frame.
    float wedgeIn(float seconds) const {
        const float left = std::pow(0.75f, seconds * Time::kFrameRate);
        return game_->targetAngle + (game_->gageRotation - game_->targetAngle) * left;
    }

    Ref<minigame_Special_1::minigame_Special_1> game_ = scene().find<minigame_Special_1::minigame_Special_1>();
    Reaction<bool> strike_;
    RandomStream random_{7};
    float lastApart_ = 0, rest_ = 0, error_ = 0;
};

const BotFor<FarmSpecialBot> kBot("FarmSpecial");

}  // namespace
}  // namespace mire
