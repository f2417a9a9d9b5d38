#pragma once

#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/draw/image.h"

namespace mire {

/// One depth of a backdrop: props that repeat across the plane. A strip is one prop that repeats at its own width.
/// docs/backdrops.md explains each field under its key.
struct BackdropLayer {
    struct Prop {
        Image image;
        Vec2 position;
        Vec2 scale{1, 1};
        Color color;
        /// From 0 to 1: keeps it out of step with its neighbours.
        float phase = 0;
    };

    std::string name;
    std::vector<Prop> props;
    float z = 0;
    Vec2 parallax;
    /// 0 along an axis on which nothing repeats.
    Vec2 period;
    Color tint;
    bool glows = false, additive = false;
    bool extendsDown = false, extendsUp = false;
    bool isStrip = false;

    Vec2 drift, wander;
    float sway = 0, spin = 0, twinkle = 0, pace = 0;
};

/// What a backdrop's file describes, merged with the files that it builds on.
struct BackdropPlan {
    static constexpr float kNearZ = 50, kFarZ = 100;

    /// From the top of the view to the horizon.
    std::vector<Color> sky;
    Color farLight, nearLight;
    std::vector<BackdropLayer> layers;

    /// These throw, naming the file and line, if anything is wrong.
    static BackdropPlan load(const std::string& name);
    static BackdropPlan read(const Data& file);

    /// The layer's tint in this plan's light.
    Color colorOf(const BackdropLayer& layer) const;
};

}  // namespace mire
