#pragma once

// Pictures that sweep across the view in real time, and move the duck while they hide it.
#include "core/worlds.h"
#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/template.h"

namespace mire {

/// Where the sink holes drop the duck, and where the ways out of the underground bring it up.
inline constexpr Vec2 kUnderDesertSpot{67.84f, 42.24f}, kUnderCitySpot{67.84f, 14.08f};
inline constexpr Vec2 kDesertExitSpot{34.56f, 33.92f}, kCityExitSpot{23.04f, 11.52f};

class TravelWipe : public Behaviour {
public:
    /// Progress a second, and the share of its way that the picture has gone at each progress.
    float speed = 0.8f;
    Curve anim = Curve::linear();
    /// It concerns the City's underground, not the Desert's.
    bool city = false;
    /// The progress, and whether the duck has been moved.
    float i = 0;
    bool done = false;

    /// Makes one from `source`, on the camera and out of view.
    static Object& launch(const Template& source);

    void update() override;

private:
    /// 1 for a picture that rises, -1 for one that falls.
    virtual float heading() const = 0;
    virtual void moveDuck() = 0;
};

/// Rises, for a flight or for the way out of an underground area.
class FlyWipe : public TravelWipe {
public:
    bool underGroundExit = false;
    /// Of a flight.
    Worlds cameraDestination = Worlds::FARM;
    Vec2 destination;

private:
    float heading() const override { return 1; }
    void moveDuck() override;
};

/// Falls, and leaves the duck underground.
class SinkWipe : public TravelWipe {
    float heading() const override { return -1; }
    void moveDuck() override;
};

/// A bank of cloud with a `FlyWipe`, and a fall of earth with a `SinkWipe`.
Template flyWipeTemplate();
Template sinkWipeTemplate();

}  // namespace mire
