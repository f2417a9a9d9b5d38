#pragma once

#include <string>

#include "support/game_test.h"

namespace mire {

/// A mini-game's scene in the whole game.
class MiniGameTest : public GameTest {
protected:
    /// What the bot must manage in a first run at the bottom of the band, with any seed.
    struct Least {
        float seconds = 15;
        float xp = 100;
        /// In all the runs together.
        int coins = 1;
    };

    explicit MiniGameTest(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    /// Opens the scene in its own world, that far (0 to 1) into the band, and leaves the card up.
    void openCard(float progress = 0);
    /// The same, and dismisses the card.
    void begin(float progress = 0);
    /// The XP of the scene's skill since it was opened.
    float gainedXP() const;

    /// With a few seeds, the bot plays from the card until it loses. Only the scene's skill must have risen, and the
    /// end box, the counter and the purse must agree.
    void expectBotRuns(const Least& least);
    /// For a game that trains by time.
    void expectEndsUnplayed(float withinSeconds = 60);

private:
    void expectBotRun(const Least& least);

    std::string sceneName_;
};

}  // namespace mire
