#include "battle/screens/timing_circle.h"
#include "playtest/bot.h"
#include "shell/widgets/pop_up.h"

namespace mire {
namespace {

/// Taps when it sees the ring touch the target, and clicks the advice about weapons away.
class BattleBot : public Bot {
    void play(Player& player) override {
        const bool onTarget =
            circle_->isOpen() && circle_->ringSize() > 0 && circle_->ringSize() <= TimingCircle::kWindowHigh;
        const bool seen = ring_(onTarget);
        if (seen && !std::exchange(tapped_, true)) player.tap(Player::inView(0.5f, 0.5f));
        if (!seen) tapped_ = false;

        if (advice_(Time::paused() && PopUp::anyOpen()) && PopUp::anyOpen()) player.click("okay");
    }

    Ref<TimingCircle> circle_ = scene().find<TimingCircle>();
    Reaction<bool> ring_, advice_;
    bool tapped_ = false;
};

const BotFor<BattleBot> kBot("Battle");

}  // namespace
}  // namespace mire
