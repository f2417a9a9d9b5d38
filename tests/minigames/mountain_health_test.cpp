/*
 * Tests flips, leaning, pay for distance, coins, crashes and the finish of the bike ride. The bike
 * is three separate bodies, so the tests that move it shift the frame and both wheels by the same
 * amount. Some hang it in the air as kinematic bodies and turn or move the frame by hand, which
 * leaves out the course and the physics. Others let it fall or drive and wait for the outcome.
 */
#include "minigames/mountain_desert_swamp/mountain_health/mountain_health.h"

#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "minigames/common/pieces.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class MountainHealthTest : public MiniGameTest {
protected:
    MountainHealthTest() : MiniGameTest("MountainHealth") {}

    static MountainHealth& game() { return *scene().find<MountainHealth>(); }
    static Rigidbody& frame() { return *game().bikeBody; }
    static int coins() { return CoinGUI::inScene().coins; }

    /// Lifts the bike high over the course, where only the tests turn it.
    void hangInTheAir() {
        for (const char* part : {"bike", "backwheel", "frontwheel"}) {
            auto& body = scene().findNamed(part)->get<Rigidbody>();
            body.gravityScale = 0;
            // Kinematic bodies without gravity stay where they are put, so the frame's angle and
            // place change by the test's hand and not by forces.
            body.type = BodyType::kinematic;
            body.setPosition(body.position() + Vec2{0, 30});
        }
        game().gamemode = "still";
    }

    /// Turns the frame by that many degrees, a few at each step.
    void turnBy(float degrees) {
        // The turn goes in whole steps of 6 degrees, so the angle should be a multiple of 6: 360
        // takes 60 steps, but 100 would end at 102. A full turn set at once would leave the frame
        // looking unturned.
        const float perStep = degrees > 0 ? 6 : -6;
        for (float turned = 0; std::abs(turned) < std::abs(degrees); turned += perStep) {
            frame().setRotation(frame().rotation() + perStep);
            step();
        }
    }
};

TEST_F(MountainHealthTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 200, .coins = 3}); }

TEST_F(MountainHealthTest, ABackFlipPaysOnceAndAFrontFlipTwice) {
    begin();
    hangInTheAir();
    turnBy(360);
    EXPECT_EQ(coins(), 1);
    turnBy(-360);
    turnBy(-360);
    // The coins are counted after both forward turns, so this fixes their sum at two.
    EXPECT_EQ(coins(), 3);
    // Rocking across a mark and back pays nothing on the way up if the frame ends upright.
    turnBy(90);
    turnBy(-90);
    EXPECT_EQ(coins(), 3);
}

TEST_F(MountainHealthTest, TheRiderLeansForwardAtRestAndBackWithTheStickPushedRight) {
    begin();
    const Object& inside = *game().inside;
    step();
    // The difference is taken around the circle, so 344 would pass for -16 too. A full push of the
    // stick then moves the lean ten degrees to either side of this rest.
    EXPECT_NEAR(deltaAngle(-16, inside.localAngles().z), 0, 0.01f);
    for (const auto& [tilt, lean] : {std::pair{1.f, -6.f}, {-1.f, -26.f}}) {
        player.tiltStick({tilt, 0});
        wait(0.5f);
        EXPECT_NEAR(deltaAngle(lean, inside.localAngles().z), 0, 0.1f) << tilt;
    }
    player.letGoOfEverything();
}

TEST_F(MountainHealthTest, OnlyNewGroundPays) {
    begin();
    hangInTheAir();
    frame().setPosition({10, frame().position().y});
    // This step lets the game take in the move to x = 10 before the XP is noted, so that the move
    // does not count below.
    step();
    const float xp = gainedXP();
    // From 10 the bike goes to 14, back to 8 and on to 17. The new ground is 4 and then the 3
    // beyond 14, at 2 XP a unit, which makes 14.
    for (const float dx : {4.f, -6.f, 9.f}) {
        frame().setPosition(frame().position() + Vec2{dx, 0});
        step();
    }
    EXPECT_NEAR(gainedXP() - xp, 2 * (4 + 3), 0.01f);
}

TEST_F(MountainHealthTest, ACoinOnTheCoursePaysOnceWhateverMeetsIt) {
    begin();
    wait(0.5f);
    const Vec2 at = frame().position();
    const Template coin = coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger);
    // One coin at the frame's middle, one low behind it and one above it, so that different parts
    // of the bike and rider can be the first to touch.
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-1, -0.45f}, Vec2{-0.1f, 0.9f}})
        instantiate(coin, {at + offset, 0}).name = "coin";
    step(3);
    EXPECT_EQ(coins(), 3);
    // A coin further along the course may remain; what must be gone is any found less than 2 units
    // ahead of where the bike was.
    EXPECT_FALSE(scene().findNamed("coin") && scene().findNamed("coin")->position().x < at.x + 2);
}

TEST_F(MountainHealthTest, TheRiderFallsOffWhenItsHeadMeetsTheGround) {
    begin();
    wait(0.5f);
    frame().setRotation(180);
    frame().setPosition(frame().position() + Vec2{0, 0.3f});
    EXPECT_TRUE(waitUntil([] { return game().player->get<MountainHealth::playerHit>().dead; }, 2));
    // The fall also takes the rider out of the frame's hierarchy.
    EXPECT_FALSE(game().player->isInside(frame().object()));
    EXPECT_TRUE(waitUntil(ended, 1));
}

TEST_F(MountainHealthTest, ABackFlipOffAJumpCanBeLandedOnTheWheels) {
    begin();
    wait(0.5f);
    for (const char* part : {"bike", "backwheel", "frontwheel"}) {
        auto& body = scene().findNamed(part)->get<Rigidbody>();
        body.setPosition(body.position() + Vec2{0, 6});
        body.velocity = {5, 5};
    }
    // Lean back into a turn, then lean forwards to stop it once the bike is round.
    for (int steps = 0; steps < 240; ++steps) {
        // Left is held up to 240 degrees of turn. After that right is held while the spin is above
        // 80, and let go below it so that the bike is not thrown into a turn the other way.
        const bool round = game().totalRotation > 240;
        player.hold(Key::left, !round);
        player.hold(Key::right, round && frame().angularVelocity > 80);
        step();
    }
    player.hold(Key::right, false);
    wait(1);
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(game().player->get<MountainHealth::playerHit>().dead);
    EXPECT_FALSE(ended());
}

TEST_F(MountainHealthTest, CrossingTheFinishEndsTheRun) {
    begin();
    const MountainCourse& course = *scene().find<MountainCourse>();
    const float x = course.finishX - 4;
    const Vec2 shift = Vec2{x, course.heightAt(x) + 1.1f} - frame().position();
    // Put far past the finish before the bike is moved, so that the bike's x stays below it for
    // the ride that follows.
    game().oldBikeX = course.finishX + 100;
    for (const char* part : {"bike", "backwheel", "frontwheel"}) {
        auto& body = scene().findNamed(part)->get<Rigidbody>();
        body.setPosition(body.position() + shift);
    }
    scene().camera().object().setPosition({x + 5, 0, -10});
    player.hold(Key::up);
    EXPECT_TRUE(waitUntil(ended, 4));
    EXPECT_TRUE(game().finished);
    EXPECT_FALSE(game().player->get<MountainHealth::playerHit>().dead);
}

}  // namespace
}  // namespace mire
