/*
 * Ends a run and fills the box that reports it. A delayed end is counted down in `update()` and
 * leads to `End()`, which picks one of two boxes, shows the pop-up and stops the clock. The grand
 * dojo's box is filled right there, and a later `update()` sends its score once the social network
 * has connected. The other box fills itself when it starts.
 */
#include "training/game_ender.h"

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/widgets/skill_bar.h"
#include "text/translator.h"
#include "training/coin_gui.h"
#include "training/mini_game.h"
#include "training/online/social.h"

namespace mire {
namespace {

std::string withNumber(Word word, int number) {
    return fillPlaceholder(Translator::GetTranslation(word), "<x>", std::to_string(number));
}

std::string collectedCoinsText() {
    const int coins = CoinGUI::inScene().coins;
    const std::string text = withNumber(Word::collectedXCoins, coins);
    // `fillPlaceholder` serves as a plain replacement here: for exactly 1 coin, "coins" in the
    // sentence becomes "coin".
    return coins == 1 ? fillPlaceholder(text, "coins", "coin") : text;
}

}  // namespace

std::string bestScoreText(const std::string& sceneName) {
    return captioned(Translator::GetTranslation(Word::yourBest),
                     fmt::format("{}", Highscores::GetHighScore(sceneName)));
}

GameEnder& GameEnder::inScene() {
    static Ref<GameEnder> ender;
    if (!ender) ender = scene().find<GameEnder>();
    return *ender;
}

int GameEnder::GetScore() { return roundToInt(Levels::GetXP(MiniGame::skill()) - Levels::xpAtStartOfMiniGame); }

void GameEnder::End() {
    if (hasEnded()) return;
    // The boxes are switched before their parent appears. Showing `trainingOver` is also what
    // makes `hasEnded()` true and later calls return at once.
    mainBox->setActive(!OverworldGlobals::grandDojo);
    grandDojoBox->setActive(OverworldGlobals::grandDojo);
    trainingOver->setActive(true);
    if (OverworldGlobals::grandDojo) fillGrandDojoBox();
    Time::timeScale = 0;
}

void GameEnder::EndAfterDelay(float seconds) {
    end = true;
    target = seconds;
}

void GameEnder::update() {
    // This stands before the check of `end`, since no end is pending any more while the box is
    // open. `done` is set before the routine starts, so later frames don't send again.
    if (!done && grandDojoBox->activeInHierarchy() && ZEPFacebook::success) {
        Log::info("trying to submit");
        done = true;
        startRoutine(submitAndSayWhenDone());
    }
    if (!end) return;
    // `i` is not reset, so time already spent pending counts towards a new target.
    i += Time::unscaledDeltaTime();
    if (i <= target) return;
    Log::info("i={} target={}", i, target);
    End();
    end = false;
}

void GameEnder::fillGrandDojoBox() {
    const int score = GetScore();
    grandDojoScore->setText(withNumber(Word::youScoredXPoints, score));
    grandDojoCoinText->setText(collectedCoinsText());

    const std::string& game = scene().name();
    // The record is stored before the text is made, so a new best shows at once. An equal score
    // writes nothing.
    if (Highscores::GetHighScore(game) < score) Highscores::SetHighScore(game, score);
    yourBestText->setText(bestScoreText(game));
}

void TrainingOver::start() {
    const Levels::Skills skill = skillLevelProgress->skill = MiniGame::skill();
    // Whole levels only: from level 12 to 14 gives 2 and applause, while XP gained within one
    // level gives 0 and silence.
    const int gained = Levels::GetLevel(skill) - Levels::levelAtStartOfMiniGame;
    coinText->setText(collectedCoinsText());
    levelText->setText(fillPlaceholder(withNumber(Word::gainedXHealthLevels, gained), "<skill>",
                                       Translator::GetTranslation(skillWord(skill))));
    if (gained > 0) SFX::PlayRandomSoundEffect(SFX::SoundEffect::applause);
}

void BackToGrandDojo::start() {
    if (OverworldGlobals::grandDojo) object().get<ClickToTransitionToScene>().scene = "GrandDojo";
}

}  // namespace mire
