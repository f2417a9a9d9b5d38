/*
 * Announces the last battle's winnings once the scene's transition is over, one kind at a time: an
 * item, else coins, else perhaps the rating prompt. start remembers the prize and update waits for
 * the right moment to run Check, which then blocks its own repeat.
 */
#include "battle/rewards/prize_checker.h"

#include "battle/rewards/ko.h"
#include "battle/rewards/rating_prompt.h"
#include "battle/rewards/you_won_dialogue.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "menus/prizes/prize_dialogues.h"
#include "shell/sfx.h"

namespace mire {
namespace {

/// The player is asked for a rating only above this total level, and after beating that NPC.
constexpr int kRatingLevel = 50, kRatingNpc = 1;

void announceCoins(int coins) {
    YouWonDialogue& dialogue = YouWonDialogue::instance ? *YouWonDialogue::instance : addYouWonDialogue();
    dialogue.object().setActive(true);
    dialogue.Init(coins);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::battleWon, 1, 1, 0, /*lowerMusicVolume=*/true);
}

}  // namespace

void PrizeChecker::start() { wonPrize_ = OverworldGlobals::currentPrize; }

void PrizeChecker::update() {
    if (!hasChecked && !Transition::currentlyTransitioning) Check();
}

void PrizeChecker::Check() {
    using namespace OverworldGlobals;
    hasChecked = true;
    // exchange clears the flag as it reads it, so the next load does not announce the same prize
    // again.
    if (std::exchange(justWonAPrize, false) && wonPrize_) {
        announceItem(wonPrize_->itemId, wonPrize_->type, wonPrize_->level);
    } else if (std::exchange(justWonCoins, false)) {
        announceCoins(currentCoinPrize);
    } else if (Levels::GetTotalLevel() > kRatingLevel && NPCprogress[kRatingNpc] > 0) {
        RatingPrompt::show();
    }

    // Makes up for a missing crown when the last tournament is marked as won; once it is granted,
    // the test fails on later loads.
    if (tournamentProgress.back() > 0 && !Inventory::ContainsInventoryItem(kCrownHatId, Inventory::Types::HAT)) {
        Inventory::grant(kCrownHatId, Inventory::Types::HAT);
        announceItem(kCrownHatId, Inventory::Types::HAT, 1);
    }
}

}  // namespace mire
