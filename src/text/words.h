#pragma once

/// The keys of `TranslationList::Word`, in order. Each but the last, `z`, names a table in assets/text.
// clang-format off
#define MIRE_WORDS(X) \
    X(clickToStart) X(tapToStart) X(clearAllSaveData) X(couldNotLoadData) X(loadingProblem) X(clearDataConfirmTitle) \
    X(clearDataConfirmText) X(clearDataConfirmButton) X(noSaveDataTitle) X(noSaveDataText) X(pickAColour) \
    X(pickAHairstyle) X(noHair) X(pickSomeEyes) X(nameYourDuckTitle) X(nameYourDuckText) X(random) X(levelXItem) \
    X(xLevels) X(dragOnTheWheel) X(congratulationsWonderWheel) X(grantLevels) X(welcomeFarm) X(welcomeForest) \
    X(welcomeMountains) X(welcomeDesert) X(welcomeSwamp) X(welcomeCity) X(thanksForPurchase) X(buy) \
    X(notEnoughCoinsShop) X(farmDojo) X(forestDojo) X(mountainsDojo) X(desertDojo) X(swampDojo) X(pickASkill) \
    X(tooSkilled) X(tooSkilledDescription) X(defenceDescription) X(healthDescription) X(powerDescription) \
    X(specialDescription) X(speedDescription) X(tournamentDescription) X(minimumLevel) X(yourLevel) \
    X(payForTournament) X(tooWeakForTournament) X(grandDojoDescription) X(pickATrainingGame) X(farmHealthTraining) \
    X(yourBest) X(connectToFacebookForRankings) X(welcomeToSalon) X(salonDescription) X(noFreebies) \
    X(noFreebiesDescription) X(newEnemyApproaching) X(changeEquipment) X(fight) X(quitBattle) X(noWeaponEquipped) \
    X(noWeaponDescription) X(ready) X(roundX) X(finalRound) X(endCutscene1) X(endCutscene2) X(endCutscene3) \
    X(defenceTraining) X(healthTraining) X(speedTraining) X(specialTraining) X(powerTraining) X(trainingOver) \
    X(gainedXHealthLevels) X(collectedXCoins) X(connectToFacebookToSubmit) X(facebookFriends) X(world) \
    X(connectToFacebookToSeeRank) X(youScoredXPoints) X(farmSpeedMobileTut1) X(farmSpeedTut2) X(farmSpeedTut1) \
    X(farmSpeedGamepadTut1) X(farmPowerMobileTut1) X(farmPowerTut2) X(farmPowerTut1) X(farmPowerGamepadTut1) \
    X(radiZoziderMobileTut1) X(radiZoziderTut2) X(radiZoziderTut1) X(radiZoziderGamepadTut1) X(farmHealthMobileTut1) \
    X(farmHealthTut2) X(farmHealthTut1) X(farmHealthGamepadTut1) X(farmSpecialMobileTut1) X(farmSpecialTut2) \
    X(farmSpecialTut1) X(farmSpecialGamepadTut1) X(forestSpeedMobileTut1) X(forestSpeedTut2) X(forestSpeedTut1) \
    X(forestSpeedGamepadTut1) X(forestPowerMobileTut1) X(forestPowerTut2) X(forestPowerTut1) \
    X(forestPowerGamepadTut1) X(forestDefenceMobileTut1) X(forestDefenceTut2) X(forestDefenceTut1) \
    X(forestDefenceGamepadTut1) X(forestHealthMobileTut1) X(forestHealthTut2) X(forestHealthTut1) \
    X(forestHealthGamepadTut1) X(forestSpecialMobileTut1) X(forestSpecialTut2) X(forestSpecialTut1) \
    X(forestSpecialGamepadTut1) X(mountainsSpeedMobileTut1) X(mountainsSpeedTut2) X(mountainsSpeedTut1) \
    X(mountainsSpeedGamepadTut1) X(mountainsPowerMobileTut1) X(mountainsPowerTut2) X(mountainsPowerTut1) \
    X(mountainsPowerGamepadTut1) X(mountainsDefenceMobileTut1) X(mountainsDefenceTut2) X(mountainsDefenceTut1) \
    X(mountainsDefenceGamepadTut1) X(mountainsHealthMobileTut1) X(mountainsHealthTut2) X(mountainsHealthTut1) \
    X(mountainsHealthGamepadTut1) X(mountainsSpecialMobileTut1) X(mountainsSpecialTut2) X(mountainsSpecialTut1) \
    X(mountainsSpecialGamepadTut1) X(desertSpeedMobileTut1) X(desertSpeedTut2) X(desertSpeedTut1) \
    X(desertSpeedGamepadTut1) X(desertPowerMobileTut1) X(desertPowerTut2) X(desertPowerTut1) \
    X(desertPowerGamepadTut1) X(desertDefenceMobileTut1) X(desertDefenceTut2) X(desertDefenceTut1) \
    X(desertDefenceGamepadTut1) X(desertHealthMobileTut1) X(desertHealthTut2) X(desertHealthTut1) \
    X(desertHealthGamepadTut1) X(desertSpecialMobileTut1) X(desertSpecialTut2) X(desertSpecialTut1) \
    X(desertSpecialGamepadTut1) X(swampSpeedMobileTut1) X(swampSpeedTut2) X(swampSpeedTut1) X(swampSpeedGamepadTut1) \
    X(swampPowerMobileTut1) X(swampPowerTut2) X(swampPowerTut1) X(swampPowerGamepadTut1) X(swampDefenceMobileTut1) \
    X(swampDefenceTut2) X(swampDefenceTut1) X(swampDefenceGamepadTut1) X(swampHealthMobileTut1) X(swampHealthTut2) \
    X(swampHealthTut1) X(swampHealthGamepadTut1) X(swampSpecialMobileTut1) X(swampSpecialTut2) X(swampSpecialTut1) \
    X(swampSpecialGamepadTut1) X(back) X(next) X(exit) X(youWon) X(newItem) X(newSkillLearned) X(inventory) \
    X(inventoryEmpty) X(equip) X(unequip) X(upgrade) X(power) X(special) X(protection) X(health) X(speed) X(defence) \
    X(level) X(enter) X(farm) X(forest) X(mountains) X(desert) X(swamp) X(city) X(training) X(play) X(tap) X(click) \
    X(menu) X(max) X(retry) X(fly) X(pressAnyButtonToStart) X(pressAnyButtonToSpin) X(maxLevelReached) \
    X(youCantLevelUp) X(noMoreUpgrades) X(questItem) X(earth) X(fire) X(water) X(electricity) X(missed) X(tooEarly) \
    X(pressAButton) X(specialActivated) X(specialReady) X(coins) X(whereTo) X(battle) X(close) X(okay) X(save) \
    X(cantUseMallet) X(waitYouWereTalking) X(rememberToBring) X(mallet) X(aHeftyHammerToSwing) X(boomerang) \
    X(itllComeBackToYou) X(pie) X(looksBetterThanItTastes) X(slingshot) X(iHopeYouHaveEnough) X(potion) \
    X(whateverThisIsItDoesnt) X(trowel) X(greatForDiggingSmallAmounts) X(gardenerGloves) X(isThisAWeaponReally) \
    X(spade) X(greatForDiggingBiggerAmounts) X(seeds) X(whatWillTheyGrowNo) X(earthquakeGenerator) \
    X(imNotSureHowLegal) X(waterBalloons) X(theWeaponOfChoiceFor) X(umbrella) X(protectsYouFromRain) X(clownFlower) \
    X(theJokeNeverGetsOld) X(waterPistol) X(asCloseToAGun) X(bubble) X(shootSomeBubblesDarling) X(torch) \
    X(justHopeItDoesntGo) X(firecrackers) X(theWeakestOfAllFireworks) X(flamethrower) X(areYouSureYouCan) \
    X(magicGloves) X(unleashThePowerOfThe) X(dragonPet) X(itsALotOfResponsibility) X(taser) \
    X(thePowerOfElectricityAt) X(cattleProd) X(goodForProddingMoreThan) X(lightningRod) X(wantSomeLightningJustStick) \
    X(electroBalls) X(damagesAndTrapsOpponents) X(laserGun) X(whatElseAreLasersFor) X(topHat) X(formalityIsNormality) \
    X(suit) X(iceHockeyMask) X(offersLightProtection) X(iceHockeyArmour) X(riotHelmet) X(iPredictThisRiotGear) \
    X(riotSuit) X(glamRockGlasses) X(helloZarvo) X(glamRockCostume) X(superduckWig) X(isItABird) X(superduckCostume) \
    X(watermelonHat) X(oneOfYourFiveA) X(watermelon) X(gardenerHat) X(gardenersMakeGreatFightersRight) \
    X(gardenerOveralls) X(moleHat) X(holeyMoleyWhatAGreat) X(moleSuit) X(cowboyHat) X(howdyGoodLookingCostume) \
    X(banditCostume) X(ivyHat) X(itsNotPoisonIDont) X(ivyShirt) X(balloonHat) X(madeOutOfPopProofBalloons) \
    X(balloonSuit) X(rainHat) X(youCanNeverBeToo) X(rainCoat) X(clownHat) X(timeForSomeClowningAround) \
    X(clownCostume) X(mallardHat) X(clothingWornByTheInfamous) X(mallardCostume) X(bubbleWrapHat) \
    X(tryToResistPoppingIt) X(bubbleWrapSuit) X(fireyPlumberHat) X(itsaGreatPurchase) X(fireyPlumberOveralls) \
    X(madScientistWig) X(allRoundElementalProtection) X(labCoat) X(firemansHat) X(greatAgainstFireAndFashion) \
    X(fireProofVest) X(fireWizardHat) X(summonThePowerOfFire) X(fireWizardRobes) X(steelHelmet) \
    X(thereDoesntGetMuchBetter) X(chainMail) X(policeHat) X(enforceSomeJusticeWithThis) X(policeUniform) X(farmerHat) \
    X(aCountryDuckNeedsA) X(dungarees) X(electricWizardHat) X(summonThePowerOfElectricity) X(electricWizardRobes) \
    X(trainerHat) X(thisLookIsSuperEffective) X(trainerCostume) X(robotHat) X(costumeDescriptionNotFound) \
    X(robotCostume) X(ducklandWatersHat) X(fashionablyQuestionable) X(ducklandWatersSuit) X(grandTournamentCrown) \
    X(headwearForChampions) X(rope) X(strongEnoughToBuildA) X(wood) X(watchOutForSplinters) X(hammer) \
    X(probablyTooSmallToBattle) X(redBerries) X(arentTheseThePoisonOnes) X(greenBerries) X(theyreHardToSpotAmongst) \
    X(blueBerries) X(aBerryGoodFind) X(letter) X(deliverThisToABuilder) X(glasses) X(lookingThroughTheseWillGive) \
    X(jumping) X(smallLedgesAreNoMatch) X(climbing) X(aDuckThatCanClimb) X(flying) X(walkingIsForLosersIts) \
    X(swimming) X(haveYouSeriouslyJustLearnt) X(tapAnywhereToWalkThere) X(ducksWithAEAbove) X(youCanBuyWeaponsAnd) \
    X(toEquipWeaponsOrPut) X(ducksWithAQAbove) X(youCanOftenFindHidden) X(youCanSeeYourDucks) X(keepAnEyeOutFor) \
    X(visitTheGrandDojoIn) X(toUseASpecialAttack) X(youCanUpgradeWeaponsAnd) X(tapAtTheRightTime) \
    X(someArmourIsStrongOr) X(strugglingToWinBattlesTry) X(trainingYourDuckWillMake) X(eachTrainingCentreCanOnly) \
    X(exploreTheWorldToFind) X(collectCoinsInTrainingGames) X(healthTrainingMakesYourDuck) \
    X(speedTrainingMakesYourDuck) X(specialTrainingMakesTheSpecial) X(defenceTrainingReducesTheAmount) \
    X(powerTrainingIncreasesTheAmount) X(ifYouAreBelowThe) X(youCanChangeYourEquipment) X(winningATournamentIsThe) \
    X(winTournamentsToGainAccess) X(youHaveToPaySome) X(trainingASkillOverLevel) X(youCanSubmitYourHighscores) \
    X(theGrandDojoWillGrade) X(inTheGrandDojoYou) X(done) X(itemPurchased) X(toEquipYourNewItem) X(loading) \
    X(alreadyBeatTournament) X(mallardHatAndCostume) X(z)
// clang-format on
