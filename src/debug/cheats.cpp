/*
 * Changes the game's global state directly, for testing: abilities, coins, XP, tournament progress
 * and the result of a battle. The changes go straight into OverworldGlobals, Levels, PlayerInfo
 * and Inventory, and scenes loaded afterwards find them there. DebugTools is driven by messages
 * sent by name, the click behaviours by the mouse, and DebugCheatCode by typed text that it
 * compares in every update.
 */
#include "debug/cheats.h"

#include "battle/rewards/rating_prompt.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/system/system.h"
#include "training/online/leaderboards.h"

namespace mire {
namespace {

namespace Globals = OverworldGlobals;

constexpr const char* kTestBoard = "RadiZozider";
constexpr int kListedEntries = 7;

constexpr Vec2 kCitySpot{33.28f, 3.2f};
constexpr int kCheatCoins = 50;
constexpr float kCheatXP = 500;

// Points at the global flag itself, so a toggle changes the game's own value and there is no copy
// to keep in step.
struct Ability {
    bool* learnt;
    const char *can, *cannot;
};
// The order is a contract: Jump() to Swim() pass 0 to 3, and the buttons are stored in the same
// order.
constexpr std::array<Ability, 4> kAbilities{{
    {&Globals::canJump, "Can jump up ledges", "Cannot jump up ledges"},
    {&Globals::canClimb, "Can climb ladders", "Cannot climb ladders"},
    {&Globals::canFly, "Can fly", "Cannot fly"},
    {&Globals::canSwim, "Can swim", "Cannot swim"},
}};

void payForTheWin() {
    // As an unsigned number a negative value becomes very large, so the one comparison below turns
    // away both ends of the range.
    const auto npc = static_cast<std::size_t>(Globals::currentNPCBattle);
    if (npc < Globals::NPCprogress.size()) ++Globals::NPCprogress[npc];

    // A win pays either the prize or the coins, never both; an empty prize means coins. The
    // matching flag is set along with the payment.
    if (const Inventory::Entry prize = Globals::currentPrize) {
        Globals::justWonAPrize = true;
        Inventory::grant(prize->itemId, prize->type, prize->level);
    } else {
        Globals::justWonCoins = true;
        PlayerInfo::addCoins(Globals::currentCoinPrize);
    }
}

}  // namespace

DebugCheatCode::DebugCheatCode() : cheatCode(System::setting("MIRELUND_DEBUG_CODE", "tvxopenpanel")) {}

void DebugCheatCode::update() {
    enteredString += Input::typedText();
    // Keeps a sliding window as long as the code. With a code of 3 characters, "xxabc" is cut to
    // "abc", so wrong keys beforehand do no harm. The size test must come first, because the
    // unsigned subtraction would wrap for shorter text.
    if (enteredString.size() > cheatCode.size()) enteredString.erase(0, enteredString.size() - cheatCode.size());
    if (enteredString == cheatCode) Scenes::load("Debug");
}

void DebugCheatCode::UploadScore(int score) {
    // The answer may arrive after this object is gone, so the callback holds a reference that it
    // can test and not a bare `this`.
    const Ref<DebugCheatCode> self = *this;
    Leaderboards::current().upload(kTestBoard, score,
                                   [self](Leaderboards::Result result, const Leaderboards::Entry& entry) {
                                       if (result != Leaderboards::Result::ok) {
                                           Log::info("Could not upload score to leaderboard");
                                           return;
                                       }
                                       Log::info("You are now rank {}", entry.globalRank);
                                       if (self) self->PrintLeaderboard();
                                   });
}

void DebugCheatCode::PrintLeaderboard() {
    Leaderboards::current().entries(kTestBoard, 1, kListedEntries,
                                    [](Leaderboards::Result result, const std::vector<Leaderboards::Entry>& entries) {
                                        if (result != Leaderboards::Result::ok) {
                                            Log::info("Could not load leaderboard");
                                            return;
                                        }
                                        for (const Leaderboards::Entry& entry : entries) {
                                            Log::info("{}: {}", entry.playerName, entry.score);
                                        }
                                        // Counts the entries that came back, which the request
                                        // limits to kListedEntries, and not the whole board.
                                        Log::info("Total entries: {}", entries.size());
                                    });
}

DebugTools::DebugTools() {
    // These strings are what the buttons send, so renaming one here means renaming it there.
    receive("Jump", [this] { Jump(); });
    receive("Climb", [this] { Climb(); });
    receive("Fly", [this] { Fly(); });
    receive("Swim", [this] { Swim(); });
    receive("ShowRateMessage", [this] { ShowRateMessage(); });
    receive("City", [this] { City(); });
}

void DebugTools::toggle(std::size_t index) {
    *kAbilities[index].learnt ^= true;
    redraw(index);
}

// Reads the flag afresh, so it serves both the first drawing and the one after a toggle. The
// button and the text at this index must already be set.
void DebugTools::redraw(std::size_t index) {
    const Ability& ability = kAbilities[index];
    buttons[index]->image = *ability.learnt ? buttonOn : buttonOff;
    buttonTexts[index]->setText(*ability.learnt ? ability.can : ability.cannot);
}

void DebugTools::ShowRateMessage() { RatingPrompt::forceShow(); }

void DebugTools::City() {
    Globals::duckPosition = kCitySpot;
    Scenes::load("Overworld");
}

void ClickToLevelUp::onMouseDown() {
    using namespace Levels;
    // `coins` is tested first, so it wins if both flags are set. With neither set, the XP is added
    // to the five skills through pointers to their globals.
    if (coins) {
        PlayerInfo::addCoins(kCheatCoins);
    } else if (fly) {
        Globals::canFly = true;
    } else {
        for (float* xp : {&healthXP, &defenceXP, &speedXP, &specialXP, &powerXP}) *xp += kCheatXP;
    }
}

void ClickToWinTournament::onMouseDown() {
    const int world = static_cast<int>(Globals::currentWorld);
    // World number n has slot n - 1, and winning stores n itself: world 2 puts 2 into slot 1. FARM
    // is passed over.
    if (Globals::currentWorld != Worlds::FARM) Globals::tournamentProgress[world - 1] = world;
}

void TemporaryBattleButton::update() {
    if (Input::keyDown(Key::space)) onMouseDown();
}

void TemporaryBattleButton::onMouseDown() {
    // Paid before the load, so the overworld opens with the rewards and flags in place. A loss
    // changes nothing here but the scene.
    if (win) payForTheWin();
    Scenes::load("Overworld");
}

}  // namespace mire
