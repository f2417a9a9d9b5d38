#pragma once

// The ways into and out of what lies under the ground: sink holes, their exits, and caves.
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/template.h"

namespace mire {

class DuckMovement;

/// Drops a duck that steps on it into the underground of its world.
class SinkHole : public Behaviour {
public:
    bool city;
    /// Carries a `SinkWipe`.
    Template sinkWipe;
    /// It has fired, and the duck is not yet underground.
    bool done = false;

    SinkHole(bool inCity, Template wipe) : city(inCity), sinkWipe(std::move(wipe)) {}

    void update() override;
};

/// Lifts a duck that steps on it back to the surface.
class UndergroundExit : public Behaviour {
public:
    bool city;
    /// Carries a `FlyWipe`.
    Template flyTransition;

    UndergroundExit(bool inCity, Template wipe) : city(inCity), flyTransition(std::move(wipe)) {}

    void update() override;

private:
    bool done_ = false;
};

/// Fades the sprites on and below its object while the duck is inside its collider.
class CaveRoof : public Behaviour {
public:
    std::vector<Ref<Sprite>> floorPieces;
    Color outsideFloorColour, insideFloorColour;
    /// Shown only while the duck is inside.
    std::vector<Ref<Sprite>> extraThingsToHide;

    std::vector<Ref<Sprite>> roofPieces;
    Ref<Collider> pc;
    Ref<DuckMovement> dm;
    /// From 1, the look from outside, to 0.
    float alpha = 1;
    /// The fade moves on every other frame.
    bool ready = false;

    void start() override;
    void update() override;

private:
    void show();
};

class ChangeSpriteIfCity : public Behaviour {
public:
    Image citySprite;

    explicit ChangeSpriteIfCity(Image inCity) : citySprite(std::move(inCity)) {}

    void awake() override;
};

}  // namespace mire
