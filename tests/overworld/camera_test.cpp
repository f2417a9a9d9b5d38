// The overworld's camera: the view keeps within the duck's world, and finds the duck again when it is lost.
#include <gmock/gmock.h>

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "overworld/camera/camera_boundaries.h"
#include "overworld/camera/camera_links.h"
#include "overworld/map/world_map.h"
#include "overworld/movement/duck_movement.h"
#include "support/game_test.h"

namespace mire {
namespace {

struct CameraTest : GameTest {
    // Each test starts on the farm with a camera that has had a second to settle.
    CameraTest() {
        OverworldGlobals::duckPosition = OverworldGlobals::kStartPosition;
        open("Overworld");
        wait(1);
    }

    static CameraBoundaries& camera() { return Camera::main().object().get<CameraBoundaries>(); }
    static Vec2 cameraAt() { return Camera::main().object().position().xy(); }
    static void moveDuck(Vec2 spot) { CameraLinks::get().duck->placeAt(spot); }
};

TEST_F(CameraTest, TheViewKeepsWithinTheDucksWorld) {
    const Area& farm = WorldMap::get().areaOf(Worlds::FARM);
    const Rect limits = camera().boundariesOf(Worlds::FARM, Locations::MAIN_WORLD);
    // Two opposite corners are enough for all four edges, as each of them pushes the view against
    // one side and one end.
    for (const Cell corner : {farm.box.min, farm.box.max}) {
        SCOPED_TRACE(corner.column);
        moveDuck(corner.centre());
        wait(2);
        // The camera's position is the middle of the view, so half the size is added or taken away
        // to get the edges that are compared with the limits.
        const Vec2 half = Camera::main().halfSize();
        constexpr float kSlack = 0.01f;
        EXPECT_GE(cameraAt().x - half.x, limits.min.x - kSlack);
        EXPECT_LE(cameraAt().x + half.x, limits.max.x + kSlack);
        EXPECT_GE(cameraAt().y - half.y, limits.min.y - kSlack);
        EXPECT_LE(cameraAt().y + half.y, limits.max.y + kSlack);
        EXPECT_EQ(OverworldGlobals::currentWorld, Worlds::FARM);
    }
}

TEST_F(CameraTest, ADuckOutOfViewForMoreThanTwentyFramesTakesTheCameraToItsWorld) {
    // The duck is put down far away without walking, so the camera loses sight of it at once.
    moveDuck(WorldMap::get().areaOf(Worlds::DESERT).landing.centre());
    // Twenty frames leave the camera's world as it was and the 21st changes it. One more step is
    // needed before the camera stands on its target.
    step(20);
    EXPECT_EQ(camera().currentWorld, Worlds::FARM) << "it may just be passing";
    step();
    EXPECT_EQ(camera().currentWorld, Worlds::DESERT);
    step();
    EXPECT_EQ(cameraAt(), camera().targetPos) << "it jumps there";
    EXPECT_EQ(OverworldGlobals::currentWorld, Worlds::DESERT);
}

}  // namespace
}  // namespace mire
