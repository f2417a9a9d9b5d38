#pragma once

#include <vector>

#include "engine/draw/image.h"

namespace mire {

/// A kind of small thing that drifts over an area: butterflies, leaves, snow.
struct Motes {
    Image image;
    std::vector<Color> colors;
    /// How many there are to a view, roughly.
    float count = 10;
    float scale = 1;
    /// Seconds from fading in to having faded out.
    float life = 5;
    /// Units a second, and how far it strays from that course.
    Vec2 drift, wander;
    /// Degrees, and wing beats, a second.
    float spin = 0, flap = 0;
};

/// How an area's ground looks. Outlines, shades and shallows are derived from these colours.
struct GroundStyle {
    /// The ground goes from `ground` to `summit` as it rises to `summitHeight`.
    Color ground, summit;
    int summitHeight = 4;
    Color rock, path, water;
    /// Small pictures that are strewn over each surface; one that is listed twice is twice as common.
    std::vector<Image> groundDecals, summitDecals, pathDecals, waterDecals;
    std::vector<Motes> motes;
};

}  // namespace mire
