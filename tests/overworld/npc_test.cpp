// The people's rules, on a bare stage with the real duck.
#include "overworld/people/npc.h"

#include <gmock/gmock.h>

#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/player_duck.h"
#include "overworld/people/cast.h"
#include "overworld/people/looking.h"
#include "overworld/people/people.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/people/variants.h"
#include "support/game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using Inventory::Types;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The people stand on the first two cells. The duck starts on the third, three cells from the
// nearest of them, so nobody speaks before a test moves it.
constexpr Cell kHere{0, 0}, kThere{4, 0}, kFar{-3, 0};

class NpcTest : public GameTest {
protected:
    // Builds a new scene with the camera's links, the duck and the given people. The links come
    // first because the duck and the people are handed them. Progress is kept between calls, so a
    // test can change it and stage the same people again to see how they appear.
    void stage(std::vector<Placement> placements) {
        OverworldGlobals::duckPosition = kFar.centre();
        load([placements](Scene& scene) {
            auto& links = scene.camera().object().attach<CameraLinks>();
            addPlayerDuck(scene, links);
            addPeople(scene.add("people"), links, placements);
        });
    }
    // The duck is set down without walking. The wait gives whoever is beside it time to react, and
    // tests about timing pass their own.
    void standAt(Cell cell, float seconds = 0.7f) {
        CameraLinks::get().duck->placeAt(cell.centre());
        wait(seconds);
    }
    void closePrize() {
        wait(0.6f);
        click("okay");
    }

    // Looked up on each call and not kept, since a new stage brings bubbles of its own.
    static BigSpeechBubble& panel() { return *CameraLinks::get().bigSpeechBubble; }
    static SmallSpeechBubble& bubble() { return *CameraLinks::get().smallSpeechBubble; }
    static NPC& npc(std::string_view name) { return scene().findNamed(name)->get<NPC>(); }
    // Gives 0 for an item that is not owned, so a test can tell that from a low level.
    static int levelOwned(int id, Types type) {
        const Inventory::Entry item = Inventory::GetByTypeAndID(type, id);
        return item ? item->level : 0;
    }
};

TEST_F(NpcTest, AChallengerTurnsFillsTheHandOffWithCopiesAndIsReopenedByATap) {
    stage({{"hero", kHere}, {"pip", kThere}});
    Inventory::grant(5, Types::HAT, 4);
    // A diagonal neighbour does not count as standing beside somebody, so the panel stays shut.
    standAt(kHere + kLeft + kUp);
    EXPECT_FALSE(panel().showing);

    standAt(kHere + kLeft);
    EXPECT_EQ(npc("hero").animationAvatar->duckDirection, Facing::left);
    EXPECT_EQ(CameraLinks::get().duck->avatar->duckDirection, Facing::right);
    EXPECT_NEAR(Battle::enemyHealthXP, 5600, 500);
    // The opponent wears the hat at level 2 while the player's own stays at 4. The hand-off must
    // therefore be a copy and not the entry in the inventory.
    EXPECT_EQ(Battle::enemyHat->level, 2);
    EXPECT_EQ(levelOwned(5, Types::HAT), 4);
    EXPECT_EQ(OverworldGlobals::currentPrize, Items::getArmour(5, Types::HAT));

    click("closeSpeech");
    wait(0.6f);
    EXPECT_THAT(clickable(), Not(Contains("battle")));
    click("hero");
    EXPECT_TRUE(panel().isOpen());

    // Pip has neither a hat nor an item to win, so whatever the hero left in the hand-off has to
    // be cleared and a purse put in its place.
    standAt(kThere + kDown);
    EXPECT_FALSE(Battle::enemyHat);
    EXPECT_FALSE(OverworldGlobals::currentPrize);
    EXPECT_EQ(OverworldGlobals::currentCoinPrize, findCastMember("pip")->coins);
    click("battle");
    EXPECT_EQ(OverworldGlobals::currentNPCBattle, npc("pip").id);
}

// A click on a figure lands above its feet, on the cell behind it, where the duck would be hidden.
TEST_F(NpcTest, AClickOnSomebodyBringsTheDuckToTheirSideOrFrontAndNeverBehind) {
    // Pip takes the cell on the hero's right, which leaves the left side and the front.
    stage({{"hero", kHere}, {"pip", kHere + kRight}});
    const DuckMovement& mover = *CameraLinks::get().duck;
    const auto walkTo = [&](std::string_view name) {
        click(std::string(name));
        // Standing still is not enough, as a change of goal may be waiting for its turn. The walk
        // is over when both are done.
        EXPECT_TRUE(waitUntil([&] { return !mover.IsMoving() && !mover.changeFlagWhenYouCan; }, 6));
        return Cell::at(mover.position());
    };
    EXPECT_EQ(walkTo("hero"), kHere + kLeft);
    EXPECT_TRUE(panel().showing);
    EXPECT_EQ(walkTo("hero"), kHere + kLeft) << "a click beside them only reopens the panel";

    // From here the cell behind the hero is the nearest free one, 5 cells off against 7 for the
    // front, and the duck must still go round to the front.
    standAt(kThere + kUp + kUp);
    EXPECT_EQ(walkTo("hero"), kHere + kDown) << "pip stands on the near side";
    EXPECT_TRUE(panel().showing);
}

TEST_F(NpcTest, AWinnerGloatsAndALoserStepsAsideUnmarked) {
    const std::vector<Placement> pass{{.name = "gatekeeper", .cell = kHere, .aside = kRight}};
    // The last battle was with the gatekeeper, whose id is 15, and no win is recorded, so the
    // gatekeeper speaks as the winner and still blocks the way up.
    OverworldGlobals::currentNPCBattle = 15;
    stage(pass);
    standAt(kHere + kDown);
    EXPECT_THAT(panel().text, HasSubstr("Entry denied"));
    EXPECT_FALSE(PathSearch::IsOpenInDirection(kDown.centre(), kUp));

    progressOf(15) = 1;
    stage(pass);
    // With the win recorded the gatekeeper has moved to the cell named by aside. The duck can
    // stand where the gatekeeper stood, and gets a remark in place of the panel.
    standAt(kHere);
    EXPECT_EQ(Cell::at(npc("gatekeeper").object().position().xy()), kRight);
    EXPECT_FALSE(panel().showing);
    EXPECT_THAT(texts(), Contains(HasSubstr("Pass, friend")));
    EXPECT_FALSE(scene().find<Exclamation>());
}

TEST_F(NpcTest, AMarkShowsWhoIsAhead) {
    // One amount of XP must give two different signs: a yellow-green one for pip and a red one for
    // the hero.
    Levels::powerXP = 6500;
    stage({{"pip", kHere}, {"hero", kThere}});
    step(2);
    const auto hue = [](std::string_view name) {
        return npc(name).object().findDescendant("sign")->get<Sprite>().color;
    };
    EXPECT_EQ(hue("pip"), Color::hsv(0.25f, 1, 1));
    EXPECT_EQ(hue("hero"), Color::hsv(0, 1, 1));
}

TEST_F(NpcTest, AGiftComesOnceAndNeverLowersWhatIsOwned) {
    stage({{"rambler", kHere}});
    // The rambler's gift is the same weapon, owned beforehand at level 4. It must neither lower
    // that level nor add a second entry.
    Inventory::grant(17, Types::WEAPON, 4);
    standAt(kHere + kLeft);
    while (!panel().hide) click("nextPage");
    closePrize();
    EXPECT_EQ(levelOwned(17, Types::WEAPON), 4);
    EXPECT_EQ(Inventory::inventory.size(), 1);

    // Starts the talk over and goes on from its first page. A second announcement would pause the
    // game, so a running clock shows that there was none.
    npc("rambler").onMouseDown();
    wait(0.6f);
    click("nextPage");
    step(2);
    EXPECT_FALSE(Time::paused()) << "the gift was announced again";
}

TEST_F(NpcTest, TheLetterNeedsAnUnbrokenSecondAndAClosedPanel) {
    stage({{"letterWriter", kHere}});
    // Two visits of 0.9 seconds make 1.8 in all, but the break between them starts the count
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        standAt(kHere + kLeft, 0.9f);
        standAt(kFar, 0.1f);
    }
    standAt(kHere + kLeft, 2);
    // Even after two seconds the letter is not handed over until the panel is closed, so leaving
    // the text open changes nothing.
    EXPECT_EQ(progressOf(NpcId::kLetterGiver), 0);
    click("okaySpeech");
    EXPECT_EQ(progressOf(NpcId::kLetterGiver), 1);
}

TEST_F(NpcTest, TheBuilderRefusesAMalletAndNeverForgetsTheLetter) {
    stage({{"builder", kHere}, {"bridge", kThere}});
    // Two of the three quest items are there, and the mallet does not stand in for the third.
    for (const int id : {1, 2}) Inventory::grant(id, Types::QUEST);
    Inventory::grant(1, Types::WEAPON);
    standAt(kHere + kLeft);
    EXPECT_EQ(panel().text, Translator::GetTranslation(Word::cantUseMallet));

    progressOf(NpcId::kBuilder) = Story::kLetterDelivered;
    // The third item completes the set after the letter has been delivered. The three are used up
    // and the mallet is left, but the progress must not fall back to an earlier step.
    Inventory::grant(3, Types::QUEST);
    step(2);
    EXPECT_EQ(progressOf(NpcId::kBuilder), Story::kLetterDelivered);
    EXPECT_EQ(Inventory::inventory.size(), 1);
}

TEST_F(NpcTest, LeavingBeforeTheGlassesPrizeDoesNotLoseIt) {
    const std::vector<Placement> nook{{"professor", kHere}, {"napper", kThere}};
    stage(nook);
    // Half a second beside the professor is enough to record the glasses but not to hand over the
    // weapon. The two assertions make sure that the test leaves within that gap.
    Inventory::grant(8, Types::QUEST);
    standAt(kHere + kLeft, 0.5f);
    ASSERT_EQ(progressOf(NpcId::kGlasses), 1);
    ASSERT_EQ(levelOwned(14, Types::WEAPON), 0);

    stage(nook);
    // The duck is far from everybody this time, so the prize comes from the recorded progress and
    // not from a new talk. The third staging shows that it is not repeated.
    wait(1.2f);
    EXPECT_EQ(levelOwned(14, Types::WEAPON), 2);
    closePrize();
    stage(nook);
    wait(1.2f);
    EXPECT_FALSE(Time::paused()) << "the prize was announced again";
}

TEST_F(NpcTest, TheMallardPassesOnHisLootAndThePoliceComeForIt) {
    const std::vector<Placement> hideout{{"mallard", kHere}, {"officer", kThere}};
    stage(hideout);
    EXPECT_FALSE(scene().findNamed("officer"));

    progressOf(NpcId::kMallard) = Story::kMallardBeaten;
    stage(hideout);
    // The officer has appeared but offers no battle yet, because the loot has not changed hands.
    standAt(kThere + kDown);
    EXPECT_THAT(clickable(), Not(Contains("battle")));
    standAt(kHere + kDown);
    EXPECT_EQ(panel().text, Translator::GetTranslation(Word::waitYouWereTalking));
    EXPECT_THAT(clickable(), Not(Contains("battle")));
    click("okaySpeech");
    EXPECT_EQ(levelOwned(10, Types::WEAPON), 3);
    closePrize();

    // Now that the duck has the loot, the same officer wants a battle. Once beaten, the officer
    // makes do with a remark in the small bubble.
    standAt(kThere + kDown);
    EXPECT_THAT(clickable(), Contains("battle"));
    progressOf(NpcId::kPolice) = Story::kPoliceBeaten;
    stage(hideout);
    standAt(kThere + kDown);
    EXPECT_FALSE(panel().showing);
    EXPECT_THAT(bubble().textString, HasSubstr("it was the wind"));
}

TEST_F(NpcTest, ATeacherIsThereFromItsTournamentToItsLesson) {
    // Stages anew for each question, so the answer reflects the progress at the time the people
    // are added.
    const auto isThere = [this] {
        stage({{"climbScout", kHere}});
        return static_cast<bool>(scene().findNamed("climbScout"));
    };
    OverworldGlobals::tournamentProgress = {1, 2};
    EXPECT_FALSE(isThere());
    OverworldGlobals::tournamentProgress = {1, 2, 3};
    EXPECT_TRUE(isThere());
    OverworldGlobals::canClimb = true;
    EXPECT_FALSE(isThere());
}

TEST_F(NpcTest, AHeadLooksAtTheNearestPointAheadWhicheverWayItFaces) {
    for (const float side : {1.f, -1.f}) {
        load([side](Scene& scene) {
            Object& head = scene.add("head");
            head.attach<LookAtPointsOfInterest>().duck = scene.add("duck").scaled(side, 1);
            // The point at -0.5 is the nearest but lies behind the head. Of the two in front, the
            // one at (1, 1) is about 1.4 away and the other 4, so the head turns by 45 degrees;
            // mirrored, that becomes 315.
            for (const Vec2 spot : {Vec2{4, 0}, {1, 1}, {-0.5f, 0}}) {
                scene.add("point", Vec2{spot.x * side, spot.y}).with<PointOfInterest>();
            }
        });
        wait(1);
        EXPECT_NEAR(scene().findNamed("head")->angle(), side > 0 ? 45 : 315, 0.1f);
        // Also holds after the second load, so the points of the first scene have to leave the
        // shared list.
        EXPECT_EQ(PointOfInterest::points.size(), 3);
    }
}

TEST_F(NpcTest, BoldSpansAreTintedAgainstTheSpeaker) {
    // Each bold span gets a colour of its own inside its tags, and the plain text between them
    // stays untouched.
    EXPECT_EQ(tintBold("<b>a</b> b <b>c</b>", {.colourId = 0}),
              "<b><#1D9A9C>a</color></b> b <b><#1D9A9C>c</color></b>");
}

TEST_F(NpcTest, EveryLineIsReadableInItsBubbleInEveryLanguage) {
    static constexpr float kSmallestReadable = 0.25f;
    stage({{"gossip", kHere}});
    standAt(kHere + kLeft);
    const auto expectFit = [](Label& label, const std::string& text) {
        if (text.empty()) return;
        // The label shrinks its text to fit, so the size it ends up with tells whether a line is
        // too long.
        label.setText(text);
        EXPECT_GE(label.fittedSize(), kSmallestReadable) << text;
    };
    // The language is set before the speakers are made, so that their lines are taken from the
    // right translation.
    for (int language = 0; language < 5; ++language) {
        Translator::language = static_cast<Translator::Language>(language);
        for (const CastMember& member : cast()) {
            NPC& speaker = addNpc(scene().add("wings"), {member.name, kThere}).get<NPC>();
            speaker.awake();
            for (const std::string& page : speaker.longMessages) expectFit(*panel().textBox, page);
            for (const std::string& page : {speaker.dialogue, speaker.dialogueAfterBeatingPlayer, speaker.dialogue3}) {
                expectFit(*panel().textBox, page);
            }
            // Tutorial and witness roles are measured against the big panel for this line, and the
            // others against the small bubble, which has its own fit.
            const bool remarks = member.role != Role::tutorial && member.role != Role::witness;
            expectFit(remarks ? *bubble().text : *panel().textBox, speaker.dialogue2);
        }
    }
}

}  // namespace
}  // namespace mire
