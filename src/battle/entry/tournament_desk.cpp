/*
 * Lets the duck into the current world's tournament for a fee. The minimum-level display works out
 * level and fee from the world and writes both into the button at each update. A press then checks
 * coins first and level second, so a duck short of both hears about the money.
 */
#include "battle/entry/tournament_desk.h"

#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "engine/log.h"
#include "text/translator.h"

namespace mire {
namespace {

/// From the Forest to the City.
constexpr std::array kMinimumLevels{110, 210, 305, 400, 500};
constexpr int kFeePerWorld = 5;

int worldNumber() { return static_cast<int>(OverworldGlobals::currentWorld); }
// World 1 costs 10 coins, world 5 costs 30.
int fee() { return (worldNumber() + 1) * kFeePerWorld; }

}  // namespace

const Tournament* ClickToEnterTournament::tournament() const {
    // Searching from the back makes the last entry for a world count if the table has several.
    const auto found =
        std::ranges::find(tournaments.rbegin(), tournaments.rend(), OverworldGlobals::currentWorld, &Tournament::world);
    return found == tournaments.rend() || found->battles.empty() ? nullptr : &*found;
}

void ClickToEnterTournament::start() {
    if (worldNumber() > 0 && OverworldGlobals::tournamentProgress[worldNumber() - 1] > 0) {
        welcome->findInChildren<Label>()->setText(Translator::GetTranslation(Word::alreadyBeatTournament));
    }
    cost = fee();
    costText->setText(std::to_string(cost));
}

void ClickToEnterTournament::onMouseDown() {
    Battle::tournament = true;
    const Tournament* entered = tournament();
    if (!entered || Transition::currentlyTransitioning) return;
    if (PlayerInfo::coins < cost) return refuse(*noMoney);
    if (Levels::GetTotalLevel() < minimumLevel) return refuse(*lowLevel);
    if (!Transition::TransitionToScene(transitionTypeIn, transitionTypeOut, scene)) return;

    // The fee is taken only once the scene change is accepted, so a refused change costs nothing.
    PlayerInfo::addCoins(-cost);
    Battle::mallard = false;
    Battle::tournamentCoinPrize = entered->coinPrize;
    beginRun(entered->battles);
}

void ClickToEnterTournament::refuse(Object& reason) {
    for (const Ref<Object>& panel : {welcome, noMoney, lowLevel}) panel->setActive(false);
    reason.setActive(true);
}

void TournamentMinimumLevel::update() {
    // World n uses entry n - 1 of the levels. World 0 has none, so there the fields keep their
    // values.
    if (worldNumber() > 0) {
        minumumLevel = kMinimumLevels[worldNumber() - 1];
        cost = fee();
    }
    text->setText(captioned(Translator::GetTranslation(Word::minimumLevel), std::to_string(minumumLevel)) + "\n" +
                  captioned(Translator::GetTranslation(Word::yourLevel), std::to_string(Levels::GetTotalLevel())));
    clickToEnterTournament->minimumLevel = minumumLevel;
    clickToEnterTournament->cost = cost;
}

}  // namespace mire
