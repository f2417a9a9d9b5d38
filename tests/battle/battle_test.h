#pragma once

#include <gmock/gmock.h>

#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "battle/entry/click_to_battle.h"
#include "battle/rewards/prize_checker.h"
#include "battle/rewards/you_won_dialogue.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "look/duck.h"
#include "shell/widgets/widgets.h"
#include "support/game_test.h"

namespace mire {

/// The game with an overworld that holds only what battles meet: the prize checker, and the buttons "challenge" and
/// "mallard".
class BattleTest : public GameTest {
protected:
    static constexpr int kMallet = 1, kLaser = 25;

    BattleTest() {
        Scenes::define("Overworld", [](Scene& scene) {
            Battle::tournament = false;
            makeDuck(scene.add("duck"));
            addYouWonDialogue();
            scene.add("prizes").with<PrizeChecker>();
            addButton(hud(), "challenge", {-4, -4}, {}).with<ClickToBattle>();
            addButton(hud(), "mallard", {4, -4}, {}).attach<ClickToBattle>().mallard = true;
        });
        open("Overworld");
    }

    static void setPlayer(int level, int weaponId) {
        Levels::powerXP = Levels::speedXP = Levels::defenceXP = Levels::healthXP = Levels::specialXP = level * 100.f;
        if (weaponId > 0) Inventory::grant(weaponId, Inventory::Types::WEAPON);
        PlayerInfo::weaponId = weaponId;
    }
    static void setOpponent(float level, int weaponId) {
        Battle::setOpponent(RunStarter::GetBattle({.averageLevel = level, .weaponId = weaponId}));
    }

    static BattleControl& control() { return Camera::main().object().get<BattleControl>(); }
    static BattleDuck& duck(int side) { return *control().duck[side]; }

    /// Loads the battle and presses the card's button.
    void startFight() {
        open("Battle");
        click("fight");
    }

    /// Plays the fight that a transition is leading to, until the KO screen moves on. True for a win.
    bool fight() {
        EXPECT_TRUE(until("Battle"));
        click("fight");
        runBot(200);
        const bool won = duck(BattleControl::player).enemyDead;
        EXPECT_TRUE(waitUntil([] { return Transition::currentlyTransitioning; }, 5));
        return won;
    }
};

}  // namespace mire
