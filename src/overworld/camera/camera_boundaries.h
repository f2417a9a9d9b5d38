#pragma once

#include <vector>

#include "core/worlds.h"
#include "engine/behaviour.h"

namespace mire {

/// Makes the camera follow the duck within the limits of the world, or the underground area, that it is in, and
/// publishes those as the game's current ones.
class CameraBoundaries : public Behaviour {
public:
    using Worlds = mire::Worlds;
    using Locations = mire::Locations;

    struct WorldLocation {
        Worlds world = Worlds::FARM;
        Locations location = Locations::MAIN_WORLD;
        Vec2 centre;
    };

    static constexpr float kZ = -20;

    Ref<Object> target;
    /// Where it falls back to when it has lost sight of the duck.
    std::vector<WorldLocation> worldLocations;
    Worlds currentWorld = Worlds::FARM;
    Locations currentLocation = Locations::MAIN_WORLD;
    /// What the view keeps within. One that is smaller than the view is held against its top and its right.
    Rect farmBoundaries, forestBoundaries, mountainsBoundaries, desertBoundaries, swampBoundaries, cityBoundaries,
        desertUndergroundBoundaries, cityUndergroundBoundaries;

    /// Where the camera wants to be.
    Vec2 targetPos;
    /// Counts up to 2. In a frame that finds it at 1, the camera jumps instead of easing.
    int ready = 0;
    /// Frames on end with the duck out of view.
    int resetCounter = 0;

    Rect& boundariesOf(Worlds world, Locations location);
    void Jump() { ready = 1; }
    /// Takes the world and the area whose centre is nearest.
    void ResetCamera(const Object& duck);

    void awake() override;
    void start() override;
    void update() override;

private:
    void SetPosition();
    void moveTo(Vec2 position) { object().setPosition({position, kZ}); }
    void watchDuck();
};

/// Gives the camera its world while the duck is inside the collider of this object.
class CameraArea : public Behaviour {
public:
    Worlds world;
    /// It works only while the camera is in one of these.
    std::vector<Worlds> nearbyWorlds;
    Ref<Object> duck;
    Ref<Collider> collider2D;
    Ref<CameraBoundaries> cameraBoundaries;
    /// It looks every other frame.
    bool ready = false;

    CameraArea(Worlds inside, std::vector<Worlds> neighbours) : world(inside), nearbyWorlds(std::move(neighbours)) {}

    void start() override;
    void update() override;
};

/// A short line between two worlds, which gives the camera the one on the duck's side.
class CameraSwitcher : public Behaviour {
public:
    /// It divides left from right, not bottom from top.
    bool horizontal;
    Worlds bottomOrLeftWorld, topOrRightWorld;
    Ref<Object> duck;
    Ref<CameraBoundaries> camBoundaries;
    bool justChecked = false;

    CameraSwitcher(bool leftAndRight, Worlds first, Worlds second)
        : horizontal(leftAndRight), bottomOrLeftWorld(first), topOrRightWorld(second) {}

    void start() override;
    void update() override;
};

}  // namespace mire
