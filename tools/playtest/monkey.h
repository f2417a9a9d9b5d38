#pragma once

#include "engine/random.h"
#include "playtest/bot.h"

namespace mire {

/// Plays any scene at random. It has its own random numbers, so that it leaves the game's alone.
class Monkey : public Bot {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void play(Player& player) override;

private:
    Vec2 anywhere();
    void clickSomething(Player& player);

    RandomStream random_;
};

}  // namespace mire
