#include <cmath>

#include "engine/random.h"
#include "minigames/mountain_desert_swamp/desert_special/desert_special.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Presses as the swinging block is about to pass over the top of the tower, with a person's reaction and a person's
/// unsteady timing.
class DesertSpecialBot : public Bot {
    /// The spread of its timing, in seconds either way.
    static constexpr float kTimingSeconds = 0.022f;

    void play(Player& player) override {
        player.hold(Key::space, reaction_(aligned()));
        if (game_->score != blocks_) {
            blocks_ = game_->score;
            error_ = timing_.range(-kTimingSeconds, kTimingSeconds);
        }
    }

    /// The block will cross the middle of the top within the next frame, going right, as foreseen a reaction ahead.
    /// Like a person it times one way of the swing, and lets the other go by.
    bool aligned() const {
        if (game_->dead || !game_->currentBlock) return false;
        const float lead = Reaction<bool>::kHumanSeconds + error_;
        const float now = std::sin(game_->i + DesertSpecial::kSwingRate * lead);
        const float next = std::sin(game_->i + DesertSpecial::kSwingRate * (lead + Time::kFixedDeltaTime));
        return now <= 0 && next > 0;
    }

    Ref<DesertSpecial> game_ = scene().find<DesertSpecial>();
    int blocks_ = -1;
    float error_ = 0;
    RandomStream timing_{7};
    Reaction<bool> reaction_;
};

const BotFor<DesertSpecialBot> kBot("DesertSpecial");

}  // namespace
}  // namespace mire
