#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

/// A coin that lies about until the duck walks over it, and then stays gone.
class OverworldCoin : public Behaviour {
public:
    /// Played where its first child is.
    Template coinCollectFX;
    Ref<Object> duck;

    /// What a save knows a coin by. Both of its numbers come from x, so no two coins may lie one above the other.
    static std::string idAt(float x);
    std::string GetCoinID() const { return idAt(object().position().x); }

    void start() override;
    void update() override;
};

/// Makes `object`, which stands on the ground, a coin.
void makeOverworldCoin(Object& object);

/// Shows the player's coins on the label of its object.
class KeepCoins : public Behaviour {
public:
    /// Counts up by one a frame, and never down.
    bool slowIncrement;
    int coins = 0;

    explicit KeepCoins(bool countUp = false) : slowIncrement(countUp) {}

    void start() override;
    void update() override;

private:
    void show(int amount);
};

}  // namespace mire
