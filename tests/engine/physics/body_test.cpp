/*
 * Checks rigid bodies, joints and the belt effector by letting small scenes run and comparing
 * where things come to rest. The resting heights follow from the shapes: the floor's top is at 0
 * and a ball has a radius of 0.5, so it settles at 0.5. Tests change a body through its component
 * or its object and then wait, since the solver takes up a change in its next step. Friction is
 * often set to 0 so that a distance is simply speed times time and the slightest snag shows.
 */
#include "engine/physics/joint.h"
#include "engine/physics/surface_effector.h"
#include "engine/random.h"
#include "physics_test.h"

namespace mire {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, MassIsAsSetAndAStepWritesOnlyThePlanarPose) {
    Rigidbody& ball = addBall({0, 0, 3}, {.mass = 2, .gravityScale = 0, .angularDrag = 0, .angularVelocity = 450});
    ball.object().scaled(7).setLocalAngles({10, 0, 0});
    // An impulse of 2 on a mass of 2 gives a speed of 1 at once.
    ball.addImpulse({2, 0});
    // A force lasts for one step: 240 / 2 over a sixtieth of a second adds a speed of 2, which
    // makes 4 units in two seconds. The mass stays 2 although the object is scaled by 7.
    ball.addForce({0, 240});
    wait(2);
    EXPECT_THAT(ball.velocity, isAt(1, 2, 1e-4f));
    EXPECT_THAT(ball.position(), isAt(2, 4, 1e-3f));
    // Two seconds at 450 degrees each; the angle is not wrapped at 360.
    EXPECT_NEAR(ball.rotation(), 900, 0.1f);
    EXPECT_EQ(ball.object().position().z, 3);
    EXPECT_EQ(ball.object().angles().x, 10);
}

TEST_F(BodyTest, ABodyCanBeSwitchedMovedAndTakenOut) {
    addFloor();
    Rigidbody& ball = addBall({0, 3}, {.type = BodyType::kinematic});
    for (Vec2 target : {Vec2{1, 3}, Vec2{20, 3}}) {
        ball.movePosition(target);
        ball.moveRotation(target.x * 8);
        step(2);
        EXPECT_THAT(ball.position(), IsNear(target, 1e-4f));
        EXPECT_NEAR(ball.rotation(), target.x * 8, 1e-2f);
    }
    ball.type = BodyType::dynamic;
    ball.setSimulated(false);
    wait(1);
    // Neither falls nor is found while it is switched off, though it is dynamic by now.
    EXPECT_FALSE(Physics::overlapPoint({20, 3}));
    ball.setSimulated(true);
    wait(1);
    EXPECT_THAT(ball.position(), isAt(20, 0.5f));

    ball.remove();  // its collider stays, as scenery
    Rigidbody& second = addBall({20, 3});
    wait(1);
    // On top of the ball left behind: its diameter of 1 plus a radius of 0.5.
    EXPECT_THAT(second.position(), isAt(20, 1.5f));
}

TEST_F(BodyTest, BodiesFollowTheirParentAndCollidersJoinTheNearestBody) {
    addFloor();
    Object& cart = scene().add("cart", {0, 3}).with<Rigidbody>();
    // Has no body of its own, so its collider belongs to the cart and holds it up: the wheel's
    // centre rests at 0.5 and the cart one higher, at 1.5.
    cart.add("wheel", {0, -1}).with<CircleCollider>();
    Object& rider = cart.add("rider", {0, 2}).with<Rigidbody>(BodyType::kinematic);
    // Falls by itself to 0.5 while the cart stops at 1.5, yet a later move of the cart still
    // carries it along by 10.
    Object& loose = cart.add("loose", {5, 0}).with<Rigidbody>().with<CircleCollider>();
    wait(2);
    cart.setPosition(cart.position() + Vec3{10, 0});
    step(2);
    EXPECT_THAT(cart.position().xy(), isAt(10, 1.5f));
    EXPECT_THAT(rider.position().xy(), isAt(10, 3.5f));
    EXPECT_THAT(loose.position().xy(), isAt(15, 0.5f));
}

TEST_F(BodyTest, AFrozenAxisHoldsAgainstGravityAndWhatLandsOnIt) {
    Rigidbody& shelf = addBall({}, {.freezeY = true, .freezeRotation = true});
    Rigidbody& load = addBall({0, 2}, {.mass = 5, .freezeX = true});
    wait(1);
    EXPECT_THAT(load.position(), isAt(0, 1));
    // Freezing stops the solver, not the caller: the shelf can still be placed, and of the speed
    // set next only x counts, for 4 * 0.5 = 2.
    shelf.setPosition({0, -5});
    shelf.velocity = {4, 4};
    wait(0.5f);
    EXPECT_THAT(shelf.position(), isAt(2, -5, 1e-3f));
}

TEST_F(BodyTest, NothingSnagsOnALineOrAnOutlineAndALineIsSolidFromBothSides) {
    std::vector<Vec2> line;
    for (int x = -2; x <= 30; ++x) line.emplace_back(x, 0);
    scene().add("line").with<EdgeCollider>(line);
    // Two more corners below turn the same line into a closed outline with the same joints along
    // its top.
    line.insert(line.end(), {{30, -3}, {-2, -3}});
    scene().add("outline", {0, 20}).with<PolygonCollider>(line);

    std::vector<Rigidbody*> crates;
    // On the line, pressed against its underside by reversed gravity, and on the outline. Each
    // starts 0.02 clear of the surface.
    for (auto [y, gravityScale] : {std::pair{0.52f, 1.f}, {-0.52f, -1.f}, {20.52f, 1.f}}) {
        const BodyOptions options{.gravityScale = gravityScale, .velocity = {10, 0}, .material = {{.friction = 0}}};
        crates.push_back(&scene().add("crate", {0, y}).with<BoxCollider>().attach<Rigidbody>(options));
    }
    wait(2);
    // Two seconds at a speed of 10; catching on any of the corners passed on the way would leave a
    // crate short.
    EXPECT_THAT(crates[0]->position(), isAt(20, 0.5f));
    EXPECT_THAT(crates[1]->position(), isAt(20, -0.5f));
    EXPECT_THAT(crates[2]->position(), isAt(20, 20.5f));
}

TEST_F(BodyTest, NothingSnagsWhereTwoCollidersJoinButALowStepStillStops) {
    for (int i = 0; i < 40; ++i) {
        // Blocks of width 2 set 1.975 apart overlap slightly, whereas the dunes below meet exactly
        // edge to edge.
        scene().add("block", {i * 1.975f, -0.5f}).with<BoxCollider>(Vec2{2, 1});
        const std::vector<Vec2> dune{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {9, 0}, {10, 0}, {10, -9}, {0, -9}};
        scene().add("dune", {i * 10.f, 100}).with<PolygonCollider>(dune);
    }
    // Stands 0.1 above the blocks with its left side at 59.5, so a crate of width 1 stops with its
    // centre at 59.
    scene().add("step", {60, 0}).with<BoxCollider>(Vec2{1, 0.2f});
    const BodyOptions options{.gravityScale = 8, .freezeRotation = true, .material = {{.friction = 0}}};
    auto& crate = scene().add("crate", {0, 1}).with<BoxCollider>().attach<Rigidbody>(options);
    Rigidbody& wheel = addBall({1, 101}, options);
    wait(0.5f);
    crate.velocity.x = 5;
    wheel.velocity.x = 23.7f;
    // Takes the crate to about 55, still short of the step, over more than twenty joints.
    wait(11);
    EXPECT_THAT(crate.velocity, isAt(5, 0));
    EXPECT_THAT(wheel.velocity, isAt(23.7f, 0));
    wait(2);
    EXPECT_THAT(crate.position(), isAt(59, 0.5f));
}

TEST_F(BodyTest, AConcaveDynamicBodyKeepsItsHollowAndMaterialsCanBeSwapped) {
    addFloor();
    // The hollow's bottom is at 0 and the underside at -1, so on the floor the cup's origin is at
    // 1 and a ball inside rests at 1.5. Were the hollow filled, the ball would lie on the rim at
    // 3.5.
    const std::vector<Vec2> cup{{-2, 2}, {-1, 2}, {-1, 0}, {1, 0}, {1, 2}, {2, 2}, {2, -1}, {0, -1}, {-2, -1}};
    scene().add("cup", {0, 1.5f}).with<PolygonCollider>(cup).with<Rigidbody>();
    Rigidbody& ball = addBall({0, 5});
    wait(2);
    EXPECT_THAT(ball.position(), isAt(0, 1.5f, 0.05f));

    ball.object().get<Collider>().material = {.bounciness = 1};
    ball.setPosition({10, 1});
    ball.velocity = {0, -50};
    step(3);
    // The gap of 0.5 is crossed within the first step, so three steps cover the whole bounce at
    // full speed.
    EXPECT_NEAR(ball.velocity.y, 50, 1);
}

TEST_F(BodyTest, DegenerateShapesAndValuesNeverReachTheSolver) {
    addFloor();
    Object& sliver = scene().add("sliver", {0, 1}).with<BoxCollider>(Vec2{0, 1}).with<Rigidbody>();
    Rigidbody& ball = addBall({5, 0.5f}, {.mass = 0, .velocity = {NAN, 0}});
    ball.addTorque(INFINITY);
    wait(1);
    expectError("not finite");
    // A box of no width has no shape to collide with, so the body falls through the floor.
    EXPECT_LT(sliver.position().y, -1);
    EXPECT_THAT(ball.position(), isAt(5, 0.5f));

    // Outlines that cross themselves, repeat corners or shrink to nothing, far from their body's origin.
    Object& body = scene().add("body").with<Rigidbody>();
    Object& part = body.add("part", {30, 0}).with<CapsuleCollider>(Vec2{1, 2}).with<BoxCollider>();
    auto& polygon = part.attach<PolygonCollider>();
    auto& edge = part.attach<EdgeCollider>();
    for (int round = 0; round < 3000; ++round) {
        // From none to eleven points on a coarse grid, so that repeated corners, straight runs and
        // crossings come up often.
        std::vector<Vec2> points(round % 12);
        for (Vec2& point : points) point = Vec2(Random::integer(-2, 2), Random::integer(-2, 2));
        polygon.setPoints(points);
        edge.setPoints(points);
        // Sizes are spread evenly over powers of ten, from a ten-thousandth to ten, and every
        // seventh round flattens the part completely.
        part.scaled(std::pow(10.f, Random::range(-4.f, 1.f)), round % 7 ? std::pow(10.f, Random::range(-4.f, 1.f)) : 0);
        body.get<Rigidbody>().type = round % 5 ? BodyType::dynamic : BodyType::kinematic;
        body.get<Rigidbody>().velocity = {};
        // Puts the body back each round; otherwise it would drift away as the rounds go by.
        body.rotated(Random::range(0.f, 360.f)).setPosition({});
        step();
    }
}

TEST_F(BodyTest, AHingeDrivesItsBodyUpToItsLimit) {
    Object& arm = scene().add("arm", {1, 0}).with<BoxCollider>(Vec2{2, 0.2f}).with<Rigidbody>();
    // With no other body the hinge is fixed to the world. The anchor is the arm's left end, at the
    // origin.
    auto& hinge = arm.attach<HingeJoint>(
        nullptr, HingeOptions{.anchor = {-1, 0}, .motor = {{.speed = 45}}, .limits = {{-10, 90}}});
    wait(1);
    EXPECT_NEAR(arm.angle(), 45, 1);
    wait(2);
    // Three seconds at 45 degrees would make 135, but the limit stops the arm upright at 90, with
    // its centre straight above the anchor.
    EXPECT_THAT(arm.position().xy(), isAt(0, 1, 0.05f));
    hinge.setEnabled(false);
    wait(1);
    EXPECT_LT(arm.position().y, -2);
}

TEST_F(BodyTest, ABikeRidesOnItsSpringsAndOutlivesItsFrame) {
    addFloor();
    auto& frame = scene().add("frame", {0, 1.2f}).with<BoxCollider>(Vec2{2, 0.6f}).attach<Rigidbody>();
    Rigidbody &back = addBall({-1, 0.5f}), &front = addBall({1, 0.5f});
    for (Rigidbody* wheel : {&back, &front}) wheel->object().with<WheelJoint>(frame, Suspension{.frequency = 2});
    for (int i = 0; i < 180; ++i) {
        // Set again before every step, so the wheel keeps driving against the ground; a negative
        // spin rolls it towards positive x.
        back.angularVelocity = -500;
        step();
    }
    EXPECT_GT(frame.position().x, 4);
    // The springs give by about 0.06 from the height of 1.2 at which the frame was placed.
    EXPECT_NEAR(frame.position().y, 1.14f, 0.03f);
    EXPECT_NEAR(front.position().x - back.position().x, 2, 0.02f);

    frame.object().destroy();
    step();
    front.velocity.x = 20;
    wait(0.5f);
    // While both joints held, the wheels stayed 2 apart; with the frame gone, the front one must
    // run off alone.
    EXPECT_GT(front.position().x - back.position().x, 5);
}

TEST_F(BodyTest, ABeltCarriesWhatRestsOnItAtItsSpeed) {
    Rigidbody& slippery = addBall({0, 0.5f}, {.freezeRotation = true, .material = {{.friction = 0}}});
    auto& belt = addFloor().attach<SurfaceEffector>();
    auto& crate = scene().add("crate", {5, 0.5f}).with<BoxCollider>().attach<Rigidbody>();
    for (float speed : {3.f, -2.f}) {
        belt.speed = speed;
        wait(1.5f);
        // The belt does not rely on friction: a ball without it reaches the same speed as the
        // crate, also after the belt reverses.
        EXPECT_THAT(slippery.velocity, isAt(speed, 0));
        EXPECT_THAT(crate.velocity, isAt(speed, 0));
    }
}

}  // namespace
}  // namespace mire
