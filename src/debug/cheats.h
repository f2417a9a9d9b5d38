#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

namespace mire {

/// Opens the scene "Debug" when the last characters typed spell its code.
class DebugCheatCode : public Behaviour {
public:
    /// The setting MIRELUND_DEBUG_CODE.
    std::string cheatCode;
    /// The latest characters typed, no more than the code has.
    std::string enteredString;

    DebugCheatCode();

    /// Tries the store platform's boards on the board kept for tests: sends `score`, and then lists the board.
    void UploadScore(int score);
    /// Logs the first seven of the test board.
    void PrintLeaderboard();

    void update() override;
};

/// The operations of the scene "Debug", which its buttons call by name.
class DebugTools : public Behaviour {
public:
    /// The toggles: jump, climb, fly, swim.
    std::array<Ref<Sprite>, 4> buttons;
    std::array<Ref<Label>, 4> buttonTexts;
    Image buttonOff, buttonOn;

    DebugTools();

    void Jump() { toggle(0); }
    void Climb() { toggle(1); }
    void Fly() { toggle(2); }
    void Swim() { toggle(3); }
    void ShowRateMessage();
    void City();

    /// Gives a toggle the look of its ability.
    void redraw(std::size_t index);

private:
    void toggle(std::size_t index);
};

/// Gives coins, or else flight, or else five levels' worth of XP in every skill, past any cap.
class ClickToLevelUp : public Behaviour {
public:
    bool coins = false, fly = false;

    void onMouseDown() override;
};

/// Marks the current world's tournament as won.
class ClickToWinTournament : public Behaviour {
public:
    void onMouseDown() override;
};

/// Ends the battle that has been set up, at once. Space presses it too.
class TemporaryBattleButton : public Behaviour {
public:
    bool win;

    explicit TemporaryBattleButton(bool won) : win(won) {}

    void update() override;
    void onMouseDown() override;
};

class Cheats : public Behaviour {};

}  // namespace mire
