/*
 * Watches the timing ring through a delayed reaction and taps the middle of the view.
 */
#include <utility>

#include "battle/screens/timing_circle.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Taps when it sees the ring touch the target.
class BattleBot : public Bot {
    void play(Player& player) override {
        const float ring = circle_->ringSize();
        const bool onTarget = reaction_(ring > 0 && ring <= TimingCircle::kWindowHigh);
        // Taps only on the change from off target to on, so a ring that stays there for several
        // frames gets one tap.
        if (!std::exchange(wasOnTarget_, onTarget) && onTarget) player.tap(Player::inView(0.5f, 0.5f));
    }

    Ref<TimingCircle> circle_ = scene().find<TimingCircle>();
    Reaction<bool> reaction_;
    bool wasOnTarget_ = false;
};

const BotFor<BattleBot> kBot("Battle");

}  // namespace
}  // namespace mire
