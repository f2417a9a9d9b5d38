/*
 * Tests the charged jump from ledge to ledge: the dotted preview, the speed of charging, landings,
 * pay and the marks on the ledges. Holding the pointer raises the jump's scale, letting go
 * launches the duck, and its jumped flag stays set until it lands. The tests either go through
 * that whole path or set the flag and the body themselves to stage a landing at a chosen point.
 * Payment is judged by the coin counter against the duck's current target.
 */
#include "minigames/mountain_desert_swamp/mountain_special/mountain_special.h"

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "mini_game_test.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

class MountainSpecialTest : public MiniGameTest {
protected:
    MountainSpecialTest() : MiniGameTest("MountainSpecial") {}

    static MountainJump& duck() { return *scene().find<MountainJump>(); }
    static MountainJumpLevelGenerate& levels() { return *scene().find<MountainJumpLevelGenerate>(); }

    /// Where the ledge marks in view are.
    static std::vector<Vec2> marksShown() {
        std::vector<Vec2> marks;
        for (const Ref<Sprite>& sprite : scene().findAll<Sprite>()) {
            // Marks are known by their image, and those that are not live are passed over, so the
            // list holds what is being shown.
            if (sprite->isLive() && sprite->image.name() == "games/mountain_special/target") {
                marks.push_back(sprite->object().position().xy());
            }
        }
        return marks;
    }
    /// Drops the duck from just over that point, as from a jump, and waits for its landing.
    bool landAt(Vec2 point) {
        // The flag must be set before the wait, which would otherwise find the duck already landed
        // and return at once.
        duck().jumped = true;
        duck().jumpDelay = -1;
        duck().rb2d->type = BodyType::dynamic;
        duck().rb2d->setPosition(point + Vec2{0, 1.3f});
        return waitUntil([] { return !duck().jumped; }, 1);
    }

    /// Holds the pointer for that long and lets go.
    void charge(float seconds) {
        player.press(Player::inView(0.5f, 0.4f));
        wait(seconds);
        player.release();
        // These steps give the game time to notice the release before a test looks at the result.
        step(2);
    }
};

TEST_F(MountainSpecialTest, TheBotTrainsFromCardToEndBox) { expectBotRuns({.seconds = 15, .xp = 100, .coins = 3}); }

TEST_F(MountainSpecialTest, TheDotsLieOnTheFlight) {
    begin();
    wait(1);
    player.press(Player::inView(0.5f, 0.4f));
    wait(1.5f);
    std::vector<Vec2> dots;
    for (const Ref<Object>& dot : duck().dots) dots.push_back(dot->position().xy());
    const Vec2 start = duck().object().position().xy();
    // The dots, the start and the stride are all noted while the pointer is still held, so they
    // describe the preview and not the launched jump.
    const float stride = duck().jumpSpeed.x * duck().jumpScale;
    player.release();
    ASSERT_TRUE(waitUntil([] { return duck().jumped; }, 1));
    // Each dot is a fiftieth of a second of flight; the flight is sampled at every step.
    float worst = 0;
    for (int frame = 1; frame < 50 && duck().jumped; ++frame) {
        step();
        const Vec2 at = duck().object().position().xy();
        // The first dot lies one stride from the start, hence the 1 taken off. At 3.5 strides the
        // index is 2.5, halfway between dots 2 and 3, and the preview's height is interpolated
        // there. Samples before the first dot are skipped.
        const float dotIndex = (at.x - start.x) / stride - 1;
        if (dotIndex < 0) continue;
        const auto i = static_cast<std::size_t>(dotIndex);
        if (i + 1 >= dots.size()) break;
        const Vec2 onLine = lerp(dots[i], dots[i + 1], dotIndex - static_cast<float>(i));
        worst = std::max(worst, std::abs(onLine.y - at.y));
    }
    EXPECT_LT(worst, 0.02f);
}

TEST_F(MountainSpecialTest, ChargingTakesLongerAtFirstAndEachSectionQuickensIt) {
    begin();
    EXPECT_FLOAT_EQ(duck().difficulty, 0.2f);
    wait(1);
    player.press(Player::inView(0.5f, 0.4f));
    wait(2);
    // These figures fit a scale that starts at 0.2 and grows by the difficulty each second: 0.2 +
    // 2 × 0.2 = 0.6. Three more seconds would bring 1.2, which is held at 1.
    EXPECT_NEAR(duck().jumpScale, 0.6f, 0.02f);
    wait(3);
    EXPECT_FLOAT_EQ(duck().jumpScale, 1);
    const int sections = levels().sectionsAdded;
    for (int more = 0; more < 12; ++more) {
        // The place is worked out anew from the count, so that each step moves the view just far
        // enough to add one section. Old sections must go as well, since at most four are kept.
        scene().camera().object().setPosition({levels().sectionsAdded * 28.f - 18, 0, -10});
        step();
    }
    EXPECT_EQ(levels().sectionsAdded, sections + 12);
    EXPECT_FLOAT_EQ(duck().difficulty, 1);
    EXPECT_LE(levels().currentSections.size(), 4u);
}

TEST_F(MountainSpecialTest, AReleaseInFlightJumpsAgainAtTheLandingAndAFallEndsTheRun) {
    begin();
    wait(1);
    charge(0.1f);
    ASSERT_TRUE(waitUntil([] { return duck().jumped; }, 0.5f));
    charge(0.05f);
    // The release in flight is remembered and spent on landing. The jump it causes has a scale of
    // 0.2, so holding in the air has charged nothing.
    EXPECT_TRUE(duck().mouseButtonUp);
    ASSERT_TRUE(waitUntil([] { return !duck().jumped; }, 2));
    step(2);
    EXPECT_TRUE(duck().jumped);
    EXPECT_FLOAT_EQ(duck().jumpScale, 0.2f);

    ASSERT_TRUE(waitUntil([] { return !duck().jumped; }, 2));
    duck().rb2d->setPosition({duck().rb2d->position().x, -6.5f});
    step(2);
    EXPECT_TRUE(ended());
}

TEST_F(MountainSpecialTest, OnlyALandingOnTheTargetPaysACoin) {
    begin();
    wait(1);
    const Ref<JumpPoint> target = duck().currentTarget;
    ASSERT_TRUE(target);
    // Put the duck just over the target's marker, then just over its ledge beside the marker.
    const float beside = target->object().get<BoxCollider>().size().x / 2 + 0.2f;
    for (const float aside : {0.f, beside}) {
        // The target is put back for each landing, since the duck's own may have moved on. One
        // coin for the two landings shows that the one beside the marker paid nothing.
        duck().currentTarget = target;
        ASSERT_TRUE(landAt(target->object().position().xy() + Vec2{aside, 0}));
        duck().rb2d->setPosition(duck().rb2d->position() - Vec2{8, 0});
        step();
    }
    EXPECT_EQ(CoinGUI::inScene().coins, 1);
}

// A good landing on a marked ledge must pay, so the one mark shown is on the ledge that does.
TEST_F(MountainSpecialTest, OnlyTheLedgeThatPaysIsMarked) {
    begin();
    wait(1);
    for (int hop = 0; hop < 4; ++hop) {
        SCOPED_TRACE(hop);
        // Read again at each hop, because a paid landing moves the target on and the mark must
        // follow it.
        const std::vector<Vec2> marks = marksShown();
        ASSERT_EQ(marks.size(), 1u);
        const Vec2 target = duck().currentTarget->object().position().xy();
        EXPECT_NEAR(marks.front().x, target.x, 0.01f);
        EXPECT_NEAR(marks.front().y, target.y, 0.1f);
        const int coins = CoinGUI::inScene().coins;
        ASSERT_TRUE(landAt(marks.front()));
        EXPECT_EQ(CoinGUI::inScene().coins, coins + 1);
    }
}

}  // namespace
}  // namespace mire
