#include <array>
#include <cmath>
#include <deque>
#include <numeric>

#include "engine/physics/rigidbody.h"
#include "minigames/mountain_desert_swamp/swamp_speed/swamp_speed.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Reads the bombs' colours and countdowns, works out when each pad will dip, and runs to the pad that stays up the
/// longest without crossing one that is down on the way.
class SwampSpeedBot : public Bot {
    static constexpr float kDipSeconds = 2 * kPi / SwampSpeed::patmove::kDipRate;
    /// Kept clear of a dip on either side, and how far ahead a pad must be safe for the duck to stay on it.
    static constexpr float kMargin = 0.15f, kStaySeconds = 1.1f, kLongest = 3;
    /// How close to a pad's middle counts as there, and a pad's half width.
    static constexpr float kNear = 0.2f, kHalfPad = 1.15f;
    static constexpr float kCoinBonus = 0.4f;

    struct Window {
        float from, to;
    };

    void play(Player& player) override {
        const int seen = steer();
        pending_.push_back(seen);
        if (std::ssize(pending_) > reactionFrames_) pending_.pop_front();
        const int now = reaction_(seen);
        player.hold(Key::left, now < 0);
        player.hold(Key::right, now > 0);
    }

    /// Which way to run once the reaction has passed.
    int steer() {
        const float lag = Reaction<int>::kHumanSeconds;
        const float x =
            game_->player->position().x + game_->speed * Time::kFixedDeltaTime *
                                              static_cast<float>(std::accumulate(pending_.begin(), pending_.end(), 0));
        const auto windows = dangers(lag);
        int best = -1;
        float bestValue = -INFINITY;
        for (int pad = 0; pad < 4; ++pad) {
            const float arrive = std::abs(padX(pad) - x) / game_->speed;
            if (!pathClear(x, pad, arrive, windows)) continue;
            float value = std::min(kLongest, nextDanger(windows[pad], arrive) - arrive) - 0.3f * arrive;
            if (coinOn(pad)) value += kCoinBonus;
            if (std::abs(padX(pad) - x) < kHalfPad && nextDanger(windows[pad], 0) > kStaySeconds) value += 1;
            if (value > bestValue) {
                bestValue = value;
                best = pad;
            }
        }
        if (best < 0) return 0;
        const float way = padX(best) - x;
        return std::abs(way) < kNear ? 0 : (way > 0 ? 1 : -1);
    }

    /// When each pad is down, in seconds from when the bot's action lands.
    std::array<std::vector<Window>, 4> dangers(float lag) const {
        std::array<std::vector<Window>, 4> windows;
        for (int pad = 0; pad < 4; ++pad) {
            const auto& dip = *pads_[static_cast<std::size_t>(pad)];
            if (dip.dipping()) windows[pad].push_back({-1, (2 * kPi - dip.current) / dip.kDipRate - lag + kMargin});
        }
        for (const Ref<SwampSpeed::bomb>& bomb : scene().findAll<SwampSpeed::bomb>()) {
            if (bomb->isCoin()) continue;
            const int pad = padNamed("_" + bomb->object().name);
            if (pad < 0) continue;
            const float start = bomb->countdown - 0.5f - lag;
            windows[pad].push_back({start - kMargin, start + kDipSeconds + kMargin});
        }
        return windows;
    }

    static float nextDanger(const std::vector<Window>& windows, float after) {
        float soonest = INFINITY;
        for (const Window& w : windows) {
            if (w.to < after) continue;
            soonest = std::min(soonest, std::max(w.from, after));
        }
        return soonest;
    }

    /// No pad that the duck runs over is down while it is over it.
    bool pathClear(float x, int target, float arrive, const std::array<std::vector<Window>, 4>& windows) const {
        const float goal = padX(target);
        for (int pad = 0; pad < 4; ++pad) {
            const float left = padX(pad) - kHalfPad, right = padX(pad) + kHalfPad;
            const float low = std::min(x, goal), high = std::max(x, goal);
            if (right < low || left > high) continue;
            const float enter = std::max(0.f, (std::abs(std::clamp(x, left, right) - x) - 0.1f) / game_->speed);
            const float leave = pad == target ? arrive + kStaySeconds * 0.5f
                                              : std::abs(std::clamp(goal, left, right) - x) / game_->speed;
            for (const Window& w : windows[pad]) {
                if (w.from < leave && w.to > enter) return false;
            }
        }
        return true;
    }

    bool coinOn(int pad) const {
        for (const Ref<SwampSpeed::bomb>& piece : scene().findAll<SwampSpeed::bomb>()) {
            if (!piece->isCoin()) continue;
            const Vec2 place = piece->object().position().xy();
            if (std::abs(place.x - padX(pad)) < kHalfPad && place.y > SwampSpeed::patmove::kRestY - 0.2f &&
                place.y < SwampSpeed::patmove::kRestY + 1) {
                return true;
            }
        }
        return false;
    }

    float padX(int pad) const { return pads_[static_cast<std::size_t>(pad)]->object().position().x; }

    int padNamed(const std::string& name) const {
        for (std::size_t pad = 0; pad < SwampSpeed::kPads.size(); ++pad) {
            if (name == SwampSpeed::kPads[pad]) return static_cast<int>(pad);
        }
        return -1;
    }

    static std::array<Ref<SwampSpeed::patmove>, 4> findPads() {
        std::array<Ref<SwampSpeed::patmove>, 4> pads;
        for (std::size_t pad = 0; pad < pads.size(); ++pad) {
            pads[pad] = scene().findNamed(SwampSpeed::kPads[pad])->find<SwampSpeed::patmove>();
        }
        return pads;
    }

    Ref<SwampSpeed> game_ = scene().find<SwampSpeed>();
    std::array<Ref<SwampSpeed::patmove>, 4> pads_ = findPads();
    /// What it has decided and not yet done, to judge where the duck will be.
    std::deque<int> pending_;
    int reactionFrames_ = roundToInt(Reaction<int>::kHumanSeconds * Time::kFrameRate);
    Reaction<int> reaction_;
};

const BotFor<SwampSpeedBot> kBot("SwampSpeed");

}  // namespace
}  // namespace mire
