/*
 * Builds the pop-up for a coin prize and fills in the amount. addYouWonDialogue leaves the label
 * empty and records the dialogue in instance, where PrizeChecker finds it for reuse; Init has to
 * set the text before the player sees it.
 */
#include "battle/rewards/you_won_dialogue.h"

#include "engine/animation/animator.h"
#include "shell/widgets/widgets.h"

namespace mire {

void YouWonDialogue::Init(int coins) {
    coinsText->setText(std::to_string(coins) + " " + Translator::GetTranslation(Word::coins));
}

YouWonDialogue& addYouWonDialogue() {
    PopUp& popUp =
        addPopUp("YouWonDialogue", {.panel = {.size = {6.4f, 5.8f}, .title = Word::youWon, .ribbon = Palette::kGreen}});
    Object& window = popUp.window();
    Object& prize = window.add("prize", {0, 0.85f, -0.1f});
    prize.add("rays").scaled(0.62f).with<Sprite>("fx/rays", Palette::kYellow.withAlpha(0.6f));
    addIcon(prize.add("treasure"), "coins", {}, "ui/coins", 1.9f);
    // Runs on unscaled time, so the treasure moves whatever the time scale.
    prize.attach<Animator>("arena", "prize").unscaledTime = true;

    auto& dialogue = popUp.object().attach<YouWonDialogue>();
    dialogue.coinsText = addLabel(window, "amount", {0, -0.8f, -0.2f}, "", bodyText({5.6f, 0.9f}, 0.66f));
    addButton(window, "okay", {0, -1.95f}, {.text = Word::okay, .color = ButtonColor::green}, popUp.closer());
    YouWonDialogue::instance = dialogue;
    Time::timeScale = 1;
    return dialogue;
}

}  // namespace mire
