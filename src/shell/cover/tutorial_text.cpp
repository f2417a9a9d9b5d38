/*
 * Chooses the tip for a scene change and tells the transition how long it needs to be read.
 * `start` picks a list by the target scene's name, and `showNext` puts the translated tip on the
 * label, passes its reading time to the parent `TransitionObject` and steps the list's position.
 * The positions are static, so the next cover carries on where the last one stopped.
 */
#include "shell/cover/tutorial_text.h"

#include "engine/draw/label.h"
#include "shell/cover/transition_object.h"
#include "text/translator.h"

namespace mire {
namespace {

using Tips = std::vector<TutorialText::TransitionTutorial>;

/// Seconds to read a tip of one line, and of two.
constexpr float kShort = 1.5f, kLong = 2;

// Tips come up in the order written here. The position wraps at the list's own size, so a tip can
// be added without any other change.
const Tips overworldTutorials{
    {Word::tapAnywhereToWalkThere, kShort}, {Word::ducksWithAEAbove, kLong},  {Word::youCanBuyWeaponsAnd, kLong},
    {Word::toEquipWeaponsOrPut, kLong},     {Word::ducksWithAQAbove, kShort}, {Word::youCanOftenFindHidden, kShort},
    {Word::youCanSeeYourDucks, kShort},     {Word::keepAnEyeOutFor, kLong},   {Word::exploreTheWorldToFind, kShort},
    {Word::visitTheGrandDojoIn, kLong},
};
const Tips battleTutorials{
    {Word::toUseASpecialAttack, kShort},       {Word::tapAtTheRightTime, kLong},
    {Word::youCanUpgradeWeaponsAnd, kLong},    {Word::someArmourIsStrongOr, kLong},
    {Word::strugglingToWinBattlesTry, kShort},
};
const Tips trainingTutorials{
    {Word::trainingYourDuckWillMake, kLong},         {Word::eachTrainingCentreCanOnly, kLong},
    {Word::collectCoinsInTrainingGames, kLong},      {Word::healthTrainingMakesYourDuck, kLong},
    {Word::speedTrainingMakesYourDuck, kShort},      {Word::specialTrainingMakesTheSpecial, kShort},
    {Word::defenceTrainingReducesTheAmount, kShort}, {Word::powerTrainingIncreasesTheAmount, kShort},
};
const Tips tournamentTutorials{
    {Word::ifYouAreBelowThe, kLong},         {Word::youCanChangeYourEquipment, kShort},
    {Word::winningATournamentIsThe, kShort}, {Word::winTournamentsToGainAccess, kShort},
    {Word::youHaveToPaySome, kLong},
};
const Tips grandDojoTutorials{
    {Word::inTheGrandDojoYou, kShort},
    {Word::trainingASkillOverLevel, kShort},
    {Word::youCanSubmitYourHighscores, kLong},
    {Word::theGrandDojoWillGrade, kShort},
};

}  // namespace

void TutorialText::start() {
    // `Init` has to set the target before this runs. A name without a list leaves
    // `minimumLoadTime` untouched.
    const std::string& target = object().findInParents<TransitionObject>()->targetScene;
    if (target == "Overworld") return showNext(overworldTutorials, currentOverworld);
    if (target == "Battle") return showNext(battleTutorials, currentBattle);
    if (target == "Training") return showNext(trainingTutorials, currentTraining);
    if (target == "Tournament") return showNext(tournamentTutorials, currentTournament);
    if (target == "GrandDojo") return showNext(grandDojoTutorials, currentGrandDojo);
    for (const Ref<Object>& child : object().children()) child->setActive(false);
}

void TutorialText::showNext(const Tips& tips, int& position) {
    // `at` throws on a position outside the list, so a list must not be empty.
    const TransitionTutorial& tip = tips.at(position);
    object().findInChildren<Label>()->setText(Translator::GetTranslation(tip.tutorialText));
    // `TransitionObject::hold` compares this with the time since the full cover.
    object().findInParents<TransitionObject>()->minimumLoadTime = tip.minimumLoadTime;
    // With ten overworld tips, position 9 becomes (9 + 1) % 10 = 0.
    position = (position + 1) % static_cast<int>(tips.size());
}

}  // namespace mire
