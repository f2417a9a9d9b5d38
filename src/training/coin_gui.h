#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Label;

/// Counts the coins of a run. Each goes into the purse at once, so it is kept even if the run is left early.
///
///     CoinGUI::inScene().AddCoins(1, coin.position().xy(), 1);
class CoinGUI : public Behaviour {
public:
    int coins = 0;
    Ref<Label> coinText, coinTextShadow;
    Template coinSFX, coinCollectFX;

    /// That of the loaded scene, at next to no cost; throws if there is none.
    static CoinGUI& inScene();

    /// Shows the pickup effect at `location`, whatever the amount. A loss of more than the run has collected empties
    /// the counter and leaves the purse alone.
    void AddCoins(int amount, Vec2 location, float fxScale = 1);
    /// Leaves the purse alone.
    void SetCoins(int val);
    void CoinFX();
    void BadCoinFX();

    void awake() override;
    void start() override;
    void update() override;

private:
    void showCount();

    /// Known from its making, since a search misses a counter whose object has been hidden.
    static inline Ref<CoinGUI> current_;
};

/// Pays one coin for a coin that was caught, with the pickup effect where it is, and takes it away.
void collectCoin(Object& coin, float fxScale = 1);

/// The counter "coins" on its pill.
CoinGUI& addCoinGUI(Object& parent, Vec3 position);

/// The resource "CoinCollectFX": a ring of sparkles, and a coin that hops and fades.
Template coinCollectTemplate();

}  // namespace mire
