#pragma once

#include <string>

#include "battle/entry/tournaments.h"
#include "shell/transition.h"

namespace mire {

class Label;

/// The button of the tournament's desk: takes the fee from a duck that is strong enough, and starts the first fight.
class ClickToEnterTournament : public RunStarter {
public:
    using TournamentBattle = mire::TournamentBattle;
    using Tournament = mire::Tournament;

    int cost = 0;
    /// Of the five skills together.
    int minimumLevel = 0;
    Transition::Type transitionTypeIn = Transition::Type::BATTLE_ZOOM, transitionTypeOut = transitionTypeIn;
    std::string scene = "Battle";
    /// What the clerk says; each has a label below it.
    Ref<Object> welcome, noMoney, lowLevel;
    Ref<Label> costText;
    std::vector<Tournament> tournaments = allTournaments();

    /// That of the current world, or null.
    const Tournament* tournament() const;

    void start() override;
    void onMouseDown() override;

private:
    void refuse(Object& reason);
};

/// Shows the world's minimum level beside the duck's own, and holds the desk to it.
class TournamentMinimumLevel : public Behaviour {
public:
    int minumumLevel = 0, cost = 5;
    Ref<Label> text;
    Ref<ClickToEnterTournament> clickToEnterTournament;

    void start() override { update(); }
    void update() override;
};

}  // namespace mire
