#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "minigames/mountain_desert_swamp/swamp_power/swamp_power.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Reads the arrows as they come into view and keeps the first few in mind, as a person would; then keeps out of the
/// lane of the next ball it expects, and out of the way of any ball that it sees coming.
class SwampPowerBot : public Bot {
    struct Seen {
        /// Object ids with their lanes, 0 to 2.
        std::vector<std::pair<std::uint64_t, int>> arrows;
        std::vector<std::pair<std::uint64_t, Vec2>> balls;
    };

    /// How many arrows it can keep in mind at once.
    static constexpr std::size_t kMemory = 5;
    static constexpr float kViewTop = 5;

    void play(Player& player) override {
        const Seen seen = reaction_(look());
        remember(seen);
        const int lane = game_->currentPosition, target = choose(seen, lane);
        // A fresh press for each lane to go.
        pressed_ = target != lane && !pressed_;
        player.hold(Key::right, pressed_ && target > lane);
        player.hold(Key::left, pressed_ && target < lane);
    }

    static int laneOf(float x) { return x < -1 ? 0 : x > 1 ? 2 : 1; }

    Seen look() const {
        Seen seen;
        for (const Ref<SwampPowerObject>& thing : scene().findAll<SwampPowerObject>()) {
            const Object& object = thing->object();
            if (object.position().y > kViewTop) continue;
            if (object.tag == "Ball") {
                seen.balls.emplace_back(object.id(), object.position().xy());
            } else {
                const float angle = object.angle();
                const int lane = std::abs(angle) < 1 || std::abs(angle - 360) < 1 ? 2
                                 : std::abs(angle - 270) < 1                      ? 1
                                                                                  : 0;
                seen.arrows.emplace_back(object.id(), lane);
            }
        }
        return seen;
    }

    void remember(const Seen& seen) {
        for (const auto& [id, lane] : seen.arrows) {
            if (!known_.insert(id).second) continue;
            // What does not fit in mind is lost, and its ball will come unannounced.
            expected_.push_back(expected_.size() < kMemory ? lane : -1);
        }
        for (const auto& [id, at] : seen.balls) {
            if (known_.insert(id).second && !expected_.empty()) expected_.pop_front();
        }
    }

    int choose(const Seen& seen, int lane) const {
        std::array<bool, 3> danger{};
        const float duckY = game_->player->position().y;
        for (const auto& [id, at] : seen.balls) {
            if (at.y > duckY - 0.5f) danger[laneOf(at.x)] = true;
        }
        if (!expected_.empty() && expected_.front() >= 0) danger[expected_.front()] = true;
        if (!danger[lane]) return lane;
        int best = lane;
        for (const int other : {lane - 1, lane + 1, lane - 2, lane + 2}) {
            if (other >= 0 && other <= 2 && !danger[other]) {
                best = other;
                break;
            }
        }
        return best;
    }

    Ref<SwampPowerNew> game_ = scene().find<SwampPowerNew>();
    Reaction<Seen> reaction_;
    std::set<std::uint64_t> known_;
    std::deque<int> expected_;
    bool pressed_ = false;
};

const BotFor<SwampPowerBot> kBot("SwampPower");

}  // namespace
}  // namespace mire
