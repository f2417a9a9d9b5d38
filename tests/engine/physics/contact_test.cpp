/*
 * Plays out small physics scenes and checks which contact callbacks reach each object, how often,
 * and with what values. A test builds colliders and bodies, hangs a ContactRecorder on the objects
 * of interest, lets steps or seconds pass, then compares the recorded events as a whole list, so
 * an extra or repeated event fails too. Some tests put work into the recorder's onEnter, which
 * runs inside the callback, to see how the step copes with changes made there.
 */
#include "physics_test.h"

namespace mire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ContactTest = PhysicsTest;

TEST_F(ContactTest, APairIsReportedOnceHoweverManyPiecesTouchOrAreRebuilt) {
    // Four segments share this outline, and the log lying across x = -1.5 to 1.5 touches them all,
    // yet the pair counts as one contact.
    Object& floor =
        scene().add("floor").with<EdgeCollider>(std::vector<Vec2>{{-9, 0}, {-1, 0}, {0, 0}, {1, 0}, {9, 0}});
    Object& log = scene().add("log", {0, 1}).with<CapsuleCollider>(Vec2{3, 1}).with<Rigidbody>();
    auto &ofLog = log.attach<ContactRecorder>(), &ofFloor = floor.attach<ContactRecorder>();
    wait(1);
    EXPECT_THAT(ofLog.normal, isAt(0, 1));
    EXPECT_THAT(ofFloor.normal, isAt(0, -1));
    // The log's underside starts half a unit up, which fits sqrt(2 * 9.8 * 0.5) = 3.1. It is
    // positive because the velocity is the floor's relative to the log.
    EXPECT_THAT(ofLog.relativeVelocity, isAt(0, 3.1f, 0.2f));

    ofLog.stays = 0;
    for (int i = 1; i <= 10; ++i) {
        // Odd rounds mirror and stretch the log (-1.1, then -1.3) and even ones put it back, so
        // its shape changes at each step.
        log.scaled(i % 2 ? -1 - i * 0.1f : 1, 1);
        floor.scaled(1 + i * 0.1f, 1).setPosition({i * 0.05f, 0});
        step();
    }
    // One stay per step: a rebuild that ended and restarted the contact would lose stays here and
    // add events below.
    EXPECT_EQ(ofLog.stays, 10);
    EXPECT_TRUE(log.get<Collider>().isTouching(floor.get<Collider>()));

    log.get<Rigidbody>().addImpulse({0, 8});
    wait(0.2f);
    EXPECT_THAT(ofLog.events, ElementsAre("hit floor", "part floor"));
    EXPECT_THAT(ofFloor.events, ElementsAre("hit log", "part log"));
}

TEST_F(ContactTest, TriggersMeetWhateverMovesButNotStillSceneryOrClickAreas) {
    auto& zone = scene().add("zone").with<BoxCollider>(Vec2{2, 2}, kTrigger).attach<ContactRecorder>();
    scene().add("wall").with<BoxCollider>();
    Object& button = scene().add("button").with<ClickArea>(Vec2{1, 1});
    Object& carried = scene().add("carried", {5, 0}).with<CircleCollider>(0.5f, kTrigger);
    // In one second it goes from x = -3 to 3, clear of the zone, whose edge it leaves at 1.5, and
    // short of the carried circle at 5.
    addBall({-3, 0}, {.type = BodyType::kinematic, .velocity = {6, 0}});
    wait(1);
    EXPECT_THAT(zone.events, ElementsAre("enter ball", "exit ball"));

    zone.events.clear();
    zone.stays = 0;
    button.setPosition({0.1f, 0});
    carried.setPosition({});
    step(3);
    carried.scaled(2);
    step();
    carried.setActive(false);
    step();
    EXPECT_THAT(zone.events, ElementsAre("enter carried", "exit carried"));
    // The step of entry counts no stay: two from the first three steps, one from the step after
    // the scaling.
    EXPECT_EQ(zone.stays, 3);
}

TEST_F(ContactTest, ACoinThatTwoCollidersReachAtOncePaysOnce) {
    Object& duck = scene().add("duck").with<Rigidbody>(BodyType::kinematic).with<CircleCollider>();
    Object& wing = duck.add("wing").with<BoxCollider>(Vec2{1, 1}, kTrigger);
    duck.add("foot").with<BoxCollider>();
    int paid = 0;
    for (Object* collector : {&duck, &wing}) {
        collector->attach<ContactRecorder>().onEnter = [&](Object& coin) {
            ++paid;
            // The coin is gone after the first callback, so the other overlaps found in the same
            // step must not be reported.
            coin.destroy();
        };
    }
    scene().add("coin").with<CircleCollider>(0.3f, kTrigger);
    step(3);
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(duck.get<ContactRecorder>().events, ElementsAre("enter coin"));
}

TEST_F(ContactTest, ABombThatDestroysItselfStillHitsAndHandlersMayTearAnythingDown) {
    Object& bomb = addBall({0, 0.6f}).object();
    bomb.attach<ContactRecorder>().onEnter = [&](Object&) { bomb.destroy(); };
    Object& floor = addFloor();
    auto& ofFloor = floor.attach<ContactRecorder>();
    ofFloor.onEnter = [&](Object& other) {
        other.get<Rigidbody>().setSimulated(false);
        floor.get<Collider>().remove();
        // Only the floor lies below this point, so the ray shows that a removed collider still
        // answers queries while handlers run.
        EXPECT_TRUE(Physics::raycast({5, 1}, {0, -1}));
    };
    const Rigidbody& bystander = addBall({5, 2});
    wait(1);
    EXPECT_THAT(ofFloor.events, ElementsAre("hit ball"));
    // Reaching this depth takes a fall through the place of the floor, so the removal did take
    // effect after the step.
    EXPECT_LT(bystander.position().y, -1);
}

TEST_F(ContactTest, IgnoredLayersAndPairsPassThroughUntilTheSceneChanges) {
    Physics::nameLayer(31, "Ghost");
    Physics::setLayerCollisions(31, LayerMask::except(0));
    Object& floor = addFloor();
    Rigidbody &ghost = addBall({0, 1}), &ignored = addBall({3, 1}), &resting = addBall({6, 1});
    auto& ofGhost = ghost.object().onLayer(Physics::layerNamed("Ghost")).attach<ContactRecorder>();
    scene().add("zone").with<BoxCollider>(Vec2{1, 1}, kTrigger);
    Physics::ignoreCollision(floor.get<Collider>(), ignored.object().get<Collider>());
    wait(1);
    EXPECT_LT(ghost.position().y, -2);
    EXPECT_THAT(ofGhost.events, IsEmpty());
    EXPECT_LT(ignored.position().y, -2);
    EXPECT_THAT(resting.position(), isAt(6, 0.5f));

    // The ball already rests on the floor, so a change of layer must also break a contact that
    // exists.
    resting.object().onLayer(31);
    wait(1);
    EXPECT_LT(resting.position().y, -2);

    load([](Scene&) {
        addFloor();
        addBall({0, 1}).object().onLayer(31);
    });
    wait(1);
    EXPECT_THAT(scene().find<Rigidbody>()->position(), isAt(0, 0.5f));
    EXPECT_THROW(Physics::layerNamed("Ghost"), std::out_of_range);
}

}  // namespace
}  // namespace mire
