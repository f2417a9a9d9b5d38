/*
 * Ends a battle: shows the verdict, waits, then books the result once and leaves the scene. A win
 * is recorded first, by winChallenge or WinTournament; moveOn then fetches the next opponent if
 * the queue holds one, or pays for the finished run and leaves the arena. Prizes are granted here
 * but announced later: the flags and the current prize in OverworldGlobals carry them to
 * PrizeChecker.
 */
#include "battle/rewards/ko.h"

#include "battle/battle_duck.h"
#include "core/overworld_globals.h"
#include "shell/effects/templates.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

using Inventory::Types;
namespace Globals = OverworldGlobals;

constexpr float kNever = 999999;
/// Of both the mallard's hat and his costume.
constexpr int kMallardOutfitId = 14;

/// Null for a fight that no NPC started.
int* progressOfOpponent() {
    const int npc = Globals::currentNPCBattle;
    return npc >= 0 && npc < std::ssize(Globals::NPCprogress) ? &Globals::NPCprogress[npc] : nullptr;
}

void winChallenge() {
    // A mallard run leaves the count alone here, since this runs after each of its won fights;
    // payMallardRun raises it once at the end.
    if (int* progress = progressOfOpponent(); progress && !Battle::mallard) ++*progress;
    // An item prize goes before coins. The granted entry replaces the offered one, so the prize
    // announced is the one now owned; if grant gives null, no item is marked as won.
    if (const Inventory::Entry prize = Globals::currentPrize) {
        Globals::currentPrize = Inventory::grant(prize->itemId, prize->type, Globals::currentPrizeLevel);
        Globals::justWonAPrize = Globals::currentPrize != nullptr;
    } else if (Globals::currentCoinPrize > 0) {
        Globals::justWonCoins = true;
        PlayerInfo::addCoins(Globals::currentCoinPrize);
    }
}

/// True if it brought the crown.
bool payTournament() {
    Battle::tournament = false;
    Globals::currentCoinPrize = Battle::tournamentCoinPrize;
    Globals::justWonCoins = Battle::tournamentCoinPrize > 0;
    PlayerInfo::addCoins(Battle::tournamentCoinPrize);
    // The coins are paid for every tournament won, the crown only in the City and only to a duck
    // without it.
    if (Globals::currentWorld != Worlds::CITY || Inventory::ContainsInventoryItem(kCrownHatId, Types::HAT))
        return false;
    Inventory::grant(kCrownHatId, Types::HAT);
    return true;
}

void payMallardRun() {
    Battle::mallard = false;
    Globals::justWonAPrize = true;
    Globals::currentPrize = Inventory::grant(kMallardOutfitId, Types::HAT);
    Inventory::grant(kMallardOutfitId, Types::COSTUME);
    // Raises the count to at least 1; one already higher stays.
    if (int* progress = progressOfOpponent()) *progress = std::max(*progress, 1);
}

Object& addVerdict(Object& screen, const char* name, const Caption& text, Color colour) {
    Object& verdict = screen.add(name).inactive();
    addRibbon(verdict.scaled(1.25f), {}, text, 7, colour);
    return verdict;
}

}  // namespace

void KO::WinTournament() {
    const int world = static_cast<int>(Globals::currentWorld);
    if (world > 0) Globals::tournamentProgress[world - 1] = world;
}

void KO::start() {
    const bool won = player->enemyDead;
    (won ? victory : defeat)->setActive(true);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::whistle);
    SFX::PlaySoundEffectWithID(won ? SFX::SoundEffect::applause : SFX::SoundEffect::lostCoins);
    if (!won) return;
    for (const float x : {-6.5f, -1.f}) instantiate(Effects::confetti(), {x, BattleDuck::kStand.y, -5}).scaled(1.5f);
}

void KO::update() {
    delay -= Time::unscaledDeltaTime();
    if (delay >= 0) return;
    // Puts the countdown far out of reach, so that the outcome is booked and paid just once while
    // the transition runs.
    delay = kNever;

    const bool won = player->enemyDead;
    if (won && !Battle::tournament) winChallenge();
    // Has to come before moveOn, where payTournament clears the tournament flag.
    if (won && Battle::tournament && Battle::battleQueue.empty()) WinTournament();
    moveOn(won);
}

void KO::moveOn(bool won) {
    if (won && !Battle::battleQueue.empty()) {
        Battle::GetNextBattleFromQueue();
        Transition::TransitionToScene(transitionIn, transitionIn, "Battle", /*showLoading=*/false);
        return;
    }
    const bool crowned = won && Battle::tournament && payTournament();
    if (won && Battle::mallard && !crowned) payMallardRun();
    Transition::TransitionToScene(transitionIn, transitionOut, crowned ? "EndCutscene" : "Overworld");
}

KO& addKoScreen(Object& parent, BattleDuck& player) {
    Object& screen = parent.add("ko", {0, 1.5f, -2}).inactive();
    auto& ko = screen.attach<KO>();
    ko.player = player;
    screen.add("rays", {0, 0, 1}).scaled(1.9f).with<Sprite>("fx/rays", Color{}.withAlpha(0.35f));
    screen.add("stamp").with<Sprite>("battle/bang").add("letters", Depth::raised({})).with<Sprite>("battle/ko");
    Object& verdict = screen.add("verdict", {0, -2.1f, -1});
    ko.victory = addVerdict(verdict, "victory", Word::youWon, Palette::kGreen);
    ko.defeat = addVerdict(verdict, "defeat", Translator::GetTranslation("youLost"), Palette::kPurple);
    // Unscaled, so the stamp moves even if the game's time is stopped.
    screen.attach<Animator>("arena", "ko").unscaledTime = true;
    return ko;
}

}  // namespace mire
