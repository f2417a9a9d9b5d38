/*
 * Feeds mouse input in screen pixels and checks which object receives which mouse callbacks. Tests
 * aim at world points through the main camera, queue moves and buttons, then step so that the
 * engine handles them. PointerRecorder gathers the callbacks in order as one string.
 */
#include "engine/physics/pointer.h"

#include <utility>

#include "engine/camera.h"
#include "engine/input/feed.h"
#include "physics_test.h"

namespace mire {
namespace {

class PointerRecorder : public Behaviour {
public:
    // Empties the record as it returns it, so each expectation covers only what came since the
    // last one.
    std::string take() { return std::exchange(events_, ""); }

    void onMouseEnter() override { events_ += "enter "; }
    void onMouseExit() override { events_ += "exit "; }
    void onMouseDown() override { events_ += "down "; }
    void onMouseDrag() override { events_ += "drag "; }
    void onMouseUpAsButton() override { events_ += "click "; }
    void onMouseUp() override { events_ += "up "; }

private:
    std::string events_;
};

class PointerTest : public PhysicsTest {
protected:
    static PointerRecorder& addButton(Vec3 position, Vec2 size) {
        return scene().add("button", position).with<ClickArea>(size).attach<PointerRecorder>();
    }
    static void pointAt(Vec2 worldPoint) { InputFeed::mouseMove(Camera::main().worldToScreen(worldPoint)); }
    void tap(Vec2 worldPoint) {
        pointAt(worldPoint);
        InputFeed::mouseButton(MouseButton::left, true);
        // Press and release are queued before any step, so a tap shorter than a frame must still
        // give the full sequence.
        InputFeed::mouseButton(MouseButton::left, false);
        step(3);
    }
};

TEST_F(PointerTest, TheObjectThatTookThePressGetsTheDragAndTheRelease) {
    // Pointer callbacks must arrive while game time stands still.
    Time::timeScale = 0;
    PointerRecorder &left = addButton({-2, 0}, {1, 1}), &right = addButton({2, 0}, {1, 1});
    tap({-2, 0});
    EXPECT_EQ(left.take(), "enter down click up ");

    InputFeed::mouseButton(MouseButton::left, true);
    step();
    pointAt({2, 0});
    step();
    InputFeed::mouseButton(MouseButton::left, false);
    step();
    // Released elsewhere, the press gives an up but no click, and the object under the release
    // learns only that it was entered.
    EXPECT_EQ(left.take(), "down exit drag up ");
    EXPECT_EQ(right.take(), "enter ");

    simulateClick(left.object());
    EXPECT_EQ(left.take(), "down click up ");
}

TEST_F(PointerTest, TheFrontmostColliderBeyondTheCameraShieldsTheRest) {
    PointerRecorder &button = addButton({}, {4, 1}), &behindCamera = addButton({0, 0, -11}, {50, 50});
    Object& backdrop = scene().add("backdrop", {-1, 0, -1}).with<BoxCollider>(Vec2{4, 4});
    tap({});
    EXPECT_EQ(Pointer::hovered().get(), &backdrop);
    EXPECT_EQ(button.take() + behindCamera.take(), "");

    EXPECT_THAT(Pointer::clickableObjects(), testing::SizeIs(2));
    // The backdrop covers x = -3 to 1 and the button -2 to 2, so only the strip beyond 1 can be
    // clicked. Doubled, the backdrop reaches 3 and leaves none.
    EXPECT_GT(Camera::main().screenToWorld(Pointer::pixelOver(button.object()).value()).x, 1);
    backdrop.scaled(2);
    EXPECT_FALSE(Pointer::pixelOver(button.object()));

    backdrop.scaled(0);
    tap({-1, 0});
    EXPECT_EQ(button.take(), "enter down click up ");
}

}  // namespace
}  // namespace mire
