#include "minigames/farm_forest/farm_speed/farm_speed.h"
#include "playtest/bot.h"

namespace mire {
namespace {

/// Holds the keys of the colours that it sees raised, and lets go of them all once the turn is answered.
class FarmSpeedBot : public Bot {
    static constexpr std::array kKeys{Key::a, Key::s, Key::d, Key::f};

    void play(Player& player) override {
        const int wanted = reaction_(game_->ready ? game_->targetanswer : 0);
        for (int k = 0; k < farmspeed::kColours; ++k) player.hold(kKeys.at(k), (wanted & (1 << k)) != 0);
    }

    Ref<farmspeed> game_ = scene().find<farmspeed>();
    Reaction<int> reaction_;
};

const BotFor<FarmSpeedBot> kBot("FarmSpeed");

}  // namespace
}  // namespace mire
