#pragma once

#include "core/worlds.h"
#include "engine/scene.h"

namespace mire {

/// What the lower folders need of the overworld. One component of the overworld scene implements it.
class OverworldLink {
public:
    /// Empty in every other scene.
    static Ref<OverworldLink> find() { return scene().find<OverworldLink>(); }

    /// Its x and y are where the duck stands; its z is only depth.
    virtual Object& duckObject() const = 0;
    /// The area that the camera is in.
    virtual Locations currentArea() const = 0;

    /// Drops the duck's planned path, so that it stops where it stands.
    virtual void stopDuck() = 0;
    virtual void hideSpeechBubble() = 0;
    /// Draws the duck again from the player's look and equipment.
    virtual void redrawDuck() = 0;
    /// The saved progress has been replaced, as by a transfer code, and the map is about to be left: its duck and its
    /// camera stop writing where they are over the new progress's place and world.
    virtual void progressReplaced() = 0;

protected:
    ~OverworldLink() = default;
};

}  // namespace mire
