/*
 * Checks the frame around a training game: intro card, pause, coins, skill bar, tutorial texts,
 * difficulty and end box. Most tests define a small scene under a game's name, add the frame and
 * an input-counting object to it, then press keys or buttons and compare the global XP, purse and
 * clock with what the labels say. The order matters: time stands still under the intro card, so a
 * test that needs a running game dismisses it first.
 */
#include <gmock/gmock.h>

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/physics/pointer.h"
#include "shell/help.h"
#include "shell/widgets/skill_bar.h"
#include "support/game_test.h"
#include "text/translator.h"
#include "training/training_frame.h"
#include "training/tutorials.h"

namespace mire {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// A game that does nothing but count the frames in which it could have taken input.
class InputCounter : public Behaviour {
public:
    int frames = 0;

    void update() override {
        // A pointer counts even while time is paused, but space counts only while it runs, because
        // space is also the key that dismisses the card. A frame adds at most one, whatever is
        // pressed in it.
        const bool pointer = Input::mouseDown() || Input::mouseUp() || !Input::touches().empty();
        frames += pointer || (Input::keyDown(Key::space) && !Time::paused());
    }
};

class FrameTest : public GameTest {
protected:
    /// The name is in lower case so as not to be that of a real game; the lookup takes either.
    void openFrame(const std::string& name = "farmspeed", float xpPerSecond = 0) {
        Scenes::define(name, [xpPerSecond](Scene& scene) {
            addTrainingFrame(scene, {.xpPerSecond = xpPerSecond, .touchBands = {{0, 0.5f, 180}}});
            scene.add("game").with<InputCounter>();
        });
        open(name);
    }
    // Space dismisses the intro card, and the half second lets it go before the test acts on the
    // running game.
    void play(const std::string& name = "farmspeed", float xpPerSecond = 0) {
        openFrame(name, xpPerSecond);
        pressKey(Key::space);
        wait(0.5f);
    }
};

// The expected values fit bands of 2000 XP on the farm and 4000 to 6000 in the mountains: 500
// gives 500 / 2000 = 0.25, and 5500 gives 1500 / 2000 = 0.75. Values outside a band are held to 0
// or 1, as with 1000 in the forest and 12000 in the swamp. The last row's name has a world but no
// skill and reads 0.
TEST_F(FrameTest, DifficultyIsTheSkillsPlaceInItsWorldsBand) {
    const struct {
        const char* scene;
        float* xp;
        float value, progress;
    } cases[] = {
        {"farmspeed", &Levels::speedXP, 1000, 0.5f},
        {"radizozider", &Levels::defenceXP, 500, 0.25f},
        {"forestpower", &Levels::powerXP, 1000, 0},
        {"mountainhealth", &Levels::healthXP, 5500, 0.75f},
        {"swampspecial", &Levels::specialXP, 12000, 1},
        {"citypower", &Levels::powerXP, 0, 1},
        {"farm", &Levels::powerXP, 2000, 0},
    };
    for (const auto& one : cases) {
        *one.xp = one.value;
        load([](Scene&) {}, one.scene);
        EXPECT_FLOAT_EQ(MiniGame::GetMiniGameProgress(), one.progress) << one.scene;
    }
}

TEST_F(FrameTest, EveryGameHasItsTextsAndTheyFollowTheLanguage) {
    open("FarmPower");
    EXPECT_THAT(texts(),
                IsSupersetOf({"POWER TRAINING", "Block the balls with the barbell, and let the coins through!"}));
    ASSERT_EQ(Tutorials::tutorials.size(), 25u);
    for (const auto& one : Tutorials::tutorials) EXPECT_FALSE(one.mobilePart1.empty() || one.part2.empty()) << one.id;

    // The scene is opened again after the switch, so the French texts are read from a newly built
    // frame.
    Translator::language = Translator::Language::french;
    open("FarmPower");
    EXPECT_THAT(texts(),
                IsSupersetOf({std::string("ENTRAÎNEMENT DE FORCE"), Translator::GetTranslation(Word::farmPowerTut2)}));
}

TEST_F(FrameTest, NothingIsTrainedUnderTheCardOrTheEndBox) {
    // At 10 XP a second, the two seconds under the card and the two after the end must add
    // nothing; only the three seconds of play count, giving 30. The half point of tolerance covers
    // the frames around each change.
    openFrame("radizozider", 10);
    wait(2);
    EXPECT_EQ(Levels::defenceXP, 0);
    player.tap(PadButton::b);
    wait(3);
    EXPECT_FALSE(scene().find<MiniGameIntro>());
    GameEnder::inScene().End();
    wait(2);
    EXPECT_NEAR(Levels::defenceXP, 30, 0.5f);
}

TEST_F(FrameTest, PressesOnTheFrameAreNotPlayedWhateverTheCameraDoes) {
    openFrame();
    Camera& camera = Camera::main();
    // Zoom, turn and place are all changed, so the buttons have to be found and hit through the
    // camera as it stands now.
    camera.orthographicSize = 14;
    camera.object().rotated(140).setPosition({300, -40, -20});
    step();
    const auto played = [] { return scene().find<InputCounter>()->frames; };

    // The order carries the state: "intro" dismisses the card, "pause" stops time and "okay"
    // starts it again, so time is paused after the middle click alone.
    for (const char* name : {"intro", "pause", "okay"}) {
        click(name);
        wait(0.5f);
        EXPECT_EQ(Time::paused(), name == std::string("pause")) << name;
    }
    EXPECT_EQ(played(), 0);

    // A second finger plays on while the first is on a button.
    InputFeed::fingerDown(0, *Pointer::pixelOver(*scene().findNamed("pause")));
    // Finger 0 stays down on the pause button and is withheld from the game's touches, while
    // finger 1, out in the view, must still come through with its own id.
    step(2);
    InputFeed::fingerDown(1, Player::inView(0.2f, 0.2f));
    step();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches().front().id, 1);
}

TEST_F(FrameTest, CoinsGoToThePurseAndALossNeverTakesMoreThanTheRunsOwn) {
    PlayerInfo::coins = 100;
    play();
    CoinGUI& counter = CoinGUI::inScene();
    const struct { int amount, coins, purse; } steps[] = {{5, 5, 105}, {0, 5, 105}, {-3, 2, 102}, {-5, 0, 102}};
    for (const auto& one : steps) {
        counter.AddCoins(one.amount, {}, 1);
        EXPECT_EQ(counter.coinText->text(), std::to_string(one.coins));
        EXPECT_EQ(counter.coinTextShadow->text(), std::to_string(one.coins));
        EXPECT_EQ(PlayerInfo::coins, one.purse);
    }
    // The coin effects need time to finish and remove themselves before the scene is searched for
    // leftovers.
    wait(2);
    EXPECT_FALSE(scene().findNamed("CoinCollectFX(Clone)"));
}

TEST_F(FrameTest, TheBarFillsAndFreezesAtTheCapWithOneMessage) {
    Levels::speedXP = 1950;
    play();
    const auto& bar = *scene().find<KeepSkillLevelProgress>();
    EXPECT_NEAR(bar.fg->size.x, 1.725f, 1e-3f);
    wait(1);
    // The gain overshoots the cap: 1950 + 100 is held at 2000, though the message still names the
    // full 100.
    Levels::IncreaseXP(Levels::Skills::speed, 100);
    wait(0.3f);
    EXPECT_EQ(Levels::speedXP, 2000);
    EXPECT_THAT(texts(), IsSupersetOf({"Level 20 (MAX)", "+100xp"}));
    click("okay");
    wait(0.5f);
    EXPECT_FALSE(scene().find<HelpMessageDialogue>());
    EXPECT_FALSE(Time::paused());
}

TEST_F(FrameTest, ClosingTheCapsMessageLeavesTheCardUp) {
    Levels::speedXP = 2000;
    openFrame();
    wait(0.5f);
    // This closes the cap's message, which came up along with the intro card. The card still holds
    // time, so the game stays paused until space is pressed.
    click("okay");
    wait(0.5f);
    EXPECT_TRUE(Time::paused());
    pressKey(Key::space);
    EXPECT_FALSE(Time::paused());
}

TEST_F(FrameTest, ADelayedEndComesThroughAPauseAndItsButtonsLeadOn) {
    play();
    // Set once the run has begun at 0, so the end box counts 320 XP as three whole levels.
    Levels::speedXP = 320;
    CoinGUI::inScene().AddCoins(1, {}, 1);
    GameEnder::inScene().EndAfterDelay(2);
    // The two-second delay has to pass although game time stands still: not ended after 1.9
    // seconds, ended by 2.5.
    Time::timeScale = 0;
    wait(1.9f);
    EXPECT_FALSE(ended());
    wait(0.6f);
    EXPECT_THAT(texts(), IsSupersetOf({"You collected 1 coin", "Levels gained in Speed: 3"}));

    click("retry");
    ASSERT_TRUE(until("farmspeed"));
    EXPECT_TRUE(Time::paused());
    EXPECT_EQ(CoinGUI::inScene().coins, 0);
    EXPECT_EQ(GameEnder::GetScore(), 0);
    click("leave");
    ASSERT_TRUE(until("Training"));
    EXPECT_FALSE(Time::paused());
}

TEST_F(FrameTest, AGrandDojoRunKeepsTheBestScoreOfItsOwnGame) {
    OverworldGlobals::grandDojo = true;
    Scenes::define("GrandDojo", [](Scene&) {});
    const struct {
        float gain;
        // The score is the XP gained since the run began, rounded with halves going to even: 120.5
        // gives 120 and 121.5 gives 122. The last run scores 50 and leaves the best at 122.
        int score, best;
    } runs[] = {{120.5f, 120, 120}, {121.5f, 122, 122}, {50, 50, 122}};
    for (const auto& one : runs) {
        play("radizozider");
        Levels::defenceXP += one.gain;
        GameEnder::inScene().End();
        // XP that comes in after the end, and a second call of End, must not change the score
        // already shown.
        Levels::defenceXP += 1000;
        GameEnder::inScene().End();
        wait(0.5f);
        EXPECT_THAT(texts(), Contains(fmt::format("You scored {} points!", one.score)));
        EXPECT_THAT(texts(), Contains(fmt::format("Your best: {}", one.best)));
    }
    // Read back by world and skill number, which must lead to the same record that the run stored.
    EXPECT_EQ(Highscores::GetHighScore(0, static_cast<int>(Levels::Skills::defence)), 122);
    click("back");
    EXPECT_TRUE(until("GrandDojo"));
}

}  // namespace
}  // namespace mire
