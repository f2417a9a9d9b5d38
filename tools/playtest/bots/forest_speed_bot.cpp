#include <optional>

#include "minigames/farm_forest/forest_speed/forest_speed.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Watches the lowest ball on each side and turns that side's wheel until its basket shows the ball's colour.
class ForestSpeedBot : public Bot {
    /// The quickest that a finger taps one key again.
    static constexpr float kTapSeconds = 0.15f;
    static constexpr int kNone = -1;

    using Wanted = std::array<int, 2>;

    void play(Player& player) override {
        const std::optional<Wanted> seen = reaction_(lowestBalls());
        if (!seen) return;
        const Wanted& wanted = *seen;
        const std::array<FS_Color, 2> shown{FS_Basket::colour_left, FS_Basket::colour_right};
        for (const int side : {0, 1}) {
            sinceTap_[side] += Time::unscaledDeltaTime();
            if (wanted[side] == kNone || wanted[side] == static_cast<int>(shown[side])) continue;
            if (sinceTap_[side] < kTapSeconds) continue;
            player.tap(side == 0 ? Key::left : Key::right);
            sinceTap_[side] = 0;
        }
    }

    /// The colour of the next ball to land on each side.
    static Wanted lowestBalls() {
        Wanted colours{kNone, kNone};
        std::array<float, 2> lowest{INFINITY, INFINITY};
        for (const Ref<FS_Ball>& ball : scene().findAll<FS_Ball>()) {
            const Vec2 at = ball->object().position().xy();
            const int side = at.x < 0 ? 0 : 1;
            if (at.y >= lowest[side]) continue;
            lowest[side] = at.y;
            colours[side] = static_cast<int>(ball->colour);
        }
        return colours;
    }

    std::array<float, 2> sinceTap_{kTapSeconds, kTapSeconds};
    Reaction<std::optional<Wanted>> reaction_;
};

const BotFor<ForestSpeedBot> kBot("ForestSpeed");

}  // namespace
}  // namespace mire
