/*
 * Checks rays, lines and overlap queries against colliders at rest. Each test lays out shapes
 * whose surfaces can be worked out by hand and compares the point, normal, distance or object that
 * a query returns. Queries look at the scene as it is now, so no physics step is needed between a
 * change and a question.
 */
#include "physics_test.h"

namespace mire {
namespace {

using CastTest = PhysicsTest;

// A U shape: the hollow runs from -1 to 1 across and from 0 up to 2, between walls of width 1.
const std::vector<Vec2> kCup{{-2, 2}, {-1, 2}, {-1, 0}, {1, 0}, {1, 2}, {2, 2}, {2, -1}, {-2, -1}};

TEST_F(CastTest, ARayFindsTheSurfaceOfEveryKindOfCollider) {
    // The offset of 1 is doubled by the scale and turned upwards by the rotation, so the box is
    // centred at (0, 2) and its top is at 3.
    scene().add("box", {0, 0}).with<BoxCollider>(Vec2{1, 1}, ColliderOptions{.offset = {1, 0}}).scaled(2).rotated(90);
    // The larger scale counts, without its sign, so the radius is 2: at 1.2 from the centre the
    // surface is at 1.6.
    scene().add("circle", {10, 0}).with<CircleCollider>(1.f, kTrigger).scaled(-2, 1);
    scene().add("capsule", {20, 0}).with<CapsuleCollider>(Vec2{4, 2});
    scene().add("edge", {30, 0}).with<EdgeCollider>(std::vector<Vec2>{{-1, -1}, {0, 0}, {1, 1}});
    scene().add("cup", {40, 0}).with<PolygonCollider>(kCup);
    // Lies across the path of the rays and must not be hit.
    scene().add("button", {0, 4}).with<ClickArea>(Vec2{100, 1});
    const struct {
        const char* name;
        Vec2 point, normal;
    } cases[] = {{"box", {0, 3}, {0, 1}},
                 {"circle", {11.2f, 1.6f}, {0.6f, 0.8f}},
                 {"capsule", {20, 1}, {0, 1}},
                 {"capsule", {21.6f, 0.8f}, {0.6f, 0.8f}},
                 {"edge", {30, 0}, {-0.71f, 0.71f}},
                 {"cup", {40, 0}, {0, 1}},
                 {"cup", {41.5f, 2}, {0, 1}}};
    for (const auto& expected : cases) {
        // The direction is not of unit length, which must change neither the point nor the normal.
        const RaycastHit hit = Physics::raycast({expected.point.x, 5}, {0, -3});
        ASSERT_TRUE(hit) << expected.name;
        EXPECT_EQ(hit.object().name, expected.name);
        EXPECT_THAT(hit.point, IsNear(expected.point, 0.001f)) << expected.name;
        EXPECT_THAT(hit.normal, IsNear(expected.normal, 0.01f)) << expected.name;
    }
    EXPECT_FALSE(Physics::overlapPoint({40, 1}));
    EXPECT_TRUE(Physics::overlapPoint({41.5f, 0}));
    // The walls and the bottom are exactly 1 away from this centre.
    EXPECT_FALSE(Physics::overlapCircle({40, 1}, 0.9f));
    EXPECT_TRUE(Physics::overlapCircle({40, 1}, 1.1f));
}

TEST_F(CastTest, CastsListEachColliderOnceNearestFirstWithinReachAndMask) {
    scene().add("far", {9, 0}).with<BoxCollider>().onLayer(17);
    scene().add("cup", {4, -1}).with<PolygonCollider>(kCup);
    scene().add("around").with<CircleCollider>();
    const std::vector<RaycastHit> hits = Physics::raycastAll({}, {1, 0});
    // The ray passes through both walls of the cup, but the cup is listed once, at its nearer
    // wall.
    ASSERT_EQ(hits.size(), 3u);
    // The ray starts inside this circle.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_FLOAT_EQ(hits[1].distance, 2);
    // The far box begins at 8.5, just out of reach.
    EXPECT_EQ(Physics::raycastAll({}, {1, 0}, 8).size(), 2u);
    EXPECT_EQ(Physics::linecast({}, {9, 0}, LayerMask::only(12, 17)).object().name, "far");
    EXPECT_EQ(Physics::linecast({}, {}).object().name, "around");
    // A direction of zero or a position that is not a number finds nothing.
    EXPECT_FALSE(Physics::raycast({1, 0}, {}));
    EXPECT_FALSE(Physics::raycast({NAN, 0}, {1, 0}));
}

TEST_F(CastTest, QueriesSeeEveryChangeAtOnceEvenInAPause) {
    // No physics step runs now that could bring the colliders up to date, so the queries must do
    // it themselves.
    Time::timeScale = 0;
    Object& parent = scene().add("parent");
    auto& box = parent.add("box").attach<BoxCollider>();
    for (const char* when : {"before it is awake", "once it is"}) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(Physics::overlapPoint({}));
        parent.setPosition({5, 0});
        EXPECT_FALSE(Physics::overlapPoint({}));
        EXPECT_TRUE(Physics::overlapPoint({5, 0}));
        // Around x = 5 a width of 12 reaches from -1 to 11 and covers the origin.
        box.setSize({12, 1});
        EXPECT_TRUE(Physics::overlapPoint({}));
        box.setSize({1, 1});
        parent.setPosition({});
        step();
    }
    box.setEnabled(false);
    EXPECT_FALSE(Physics::overlapPoint({}));
    // Moved while the collider is off; once it is on again, it must be found at the new place.
    parent.setPosition({0, 5});
    box.setEnabled(true);
    EXPECT_TRUE(Physics::overlapPoint({0, 5}));
    parent.destroy();
    step();
    EXPECT_FALSE(Physics::overlapPoint({0, 5}));
}

}  // namespace
}  // namespace mire
