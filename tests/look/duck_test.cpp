/*
 * Checks how a duck's look is read from text or from the player, and which images its parts then
 * show. Tests make a duck, change its flags, facing or look, and compare the image names of the
 * parts, where an empty name means that nothing is drawn. Changed flags show only after
 * ChangeDirection or UpdateDuck redraws the duck.
 */
#include "look/duck.h"

#include "look/blink.h"
#include "support/engine_test.h"

namespace mire {
namespace {

std::string imageOf(const Ref<Object>& part) { return part->get<Sprite>().image.name(); }

struct Duck : EngineTest {};

TEST(LookString, IsWrittenToTwoDecimalsAndReadLeniently) {
    // A field that is missing, unreadable or too large for an int takes its default, and surplus
    // fields are ignored. Exact halves go to the even digit: 0.125 gives 0.12 and 0.375 gives
    // 0.38.
    const std::pair<const char*, const char*> cases[] = {
        {"12|3|4|5|0|7|0.25", "12|3|4|5|0|7|0.25"}, {" +1 |2|3|4|5|6|0.125|more", "1|2|3|4|5|6|0.12"},
        {"0|1|0|0|0|0|0.375", "0|1|0|0|0|0|0.38"},  {"0|1|0|0|0|0|0.999", "0|1|0|0|0|0|1"},
        {"7|x|99999999999", "7|1|0|0|0|0|0.5"},     {"||||||nan", "0|1|0|0|0|0|0.5"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(DuckLook::fromString(read).toString(), written);
}

TEST_F(Duck, EachFacingShowsItsOwnParts) {
    AnimationAvatarNoXML& duck =
        makeDuck(scene().add("duck"), {.look = DuckLook{.costumeId = 1, .hatId = 1, .hairId = 3}});
    step();
    EXPECT_EQ(imageOf(duck.hat), "duck/topHat_side");
    // The hat hides the hair; with clothes hidden below, the same hair shows.
    EXPECT_EQ(imageOf(duck.hair), "");

    duck.ChangeDirection(Facing::left);
    // Left is the side view mirrored, so turning to another facing must set the scale back to 1.
    EXPECT_EQ(duck.object().child(0).localScale().x, -1);

    duck.hideClothes = duck.overworld = true;
    duck.ChangeDirection(Facing::up);
    EXPECT_EQ(duck.spritePrefix, "mb");
    EXPECT_EQ(duck.object().child(0).localScale().x, 1);
    EXPECT_EQ(imageOf(duck.body), "duck/body_front");
    EXPECT_EQ(imageOf(duck.hair), "duck/hair3_back");
    EXPECT_EQ(imageOf(duck.beak) + imageOf(duck.eyeTop) + imageOf(duck.hat) + imageOf(duck.costume), "");
}

TEST_F(Duck, ALookStringWinsOverThePlayerAndMayHoldAnything) {
    PlayerInfo::colourId = 5;
    AnimationAvatarNoXML& duck = makeDuck(scene().add("duck"));
    EXPECT_EQ(duck.body->get<Sprite>().color, DuckColours::colours[5]);

    duck.loadFromString = true;
    // The numbers are out of range: colour 20 falls back to colour 0, and the costume, eye and hat
    // show no image.
    duck.stringToLoad = "26|-4|99|13|0|20|7";
    duck.UpdateDuck();
    EXPECT_EQ(duck.body->get<Sprite>().color, DuckColours::colours[0]);
    EXPECT_EQ(imageOf(duck.costume) + imageOf(duck.eyeTop) + imageOf(duck.hat), "");
}

TEST_F(Duck, ABlinkOutlastsARedrawAndAPauseButNeverReopensHurtEyes) {
    AnimationAvatarNoXML& duck = makeDuck(scene().add("duck"));
    const Blink& blink = duck.eyeTop->get<Blink>();
    ASSERT_TRUE(waitUntil([&] { return blink.blinking; }, 1.1f));
    duck.UpdateDuck();
    Time::timeScale = 0;
    // The blink runs on game time, so with the scale at 0 the eyes stay shut however long this
    // lasts.
    wait(1);
    EXPECT_EQ(imageOf(duck.eyeTop), "duck/eyeTopSideClosed");

    duck.showHurtEyes(true);
    Time::timeScale = 1;
    wait(0.2f);
    // The blink has ended and put the open image back, but the ordinary lower eye stays off and
    // the hurt images stay on.
    EXPECT_EQ(imageOf(duck.eyeTop), "duck/eye1_top_side");
    EXPECT_FALSE(duck.eyeBottom->get<Sprite>().isLive());
    EXPECT_EQ(imageOf(duck.eyeHurt), "duck/eyeBottomSideHurt");
    EXPECT_EQ(imageOf(duck.eyeHurt->findDescendant("eye_hurt_top")), "duck/eyeTopSideHurt");
}

TEST_F(Duck, TheDriverSwitchesStatesAndTellsItsListener) {
    AnimationControl& control = makeDuck(scene().add("duck")).object().get<AnimationControl>();
    // Lets the starting animation settle before the listener is set, so that it is not counted.
    step();
    int told = 0;
    control.OnChange = [&](const std::string&) { ++told; };

    control.gotoAndPlay("walk_side", 2);
    control.gotoAndPlay("walk_side", 9, /*onlyIfNotPlayingAlready=*/true);
    control.gotoAndPlay("walk_side", 9, false, /*ignoreSpeed=*/true);
    // The second call finds the state already playing and is dropped; the third restarts it and
    // tells the listener again.
    EXPECT_EQ(told, 2);
    wait(0.1f);
    EXPECT_NEAR(control.GetCurrentProgressThroughAnimation(), 0.4f, 0.07f);
    wait(0.3f);
    // 0.4 after 0.1 seconds means the end comes at about 0.25, so by now it is over and progress
    // reads 0.
    EXPECT_EQ(control.GetCurrentProgressThroughAnimation(), 0);
}

}  // namespace
}  // namespace mire
