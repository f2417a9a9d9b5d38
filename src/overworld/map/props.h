#pragma once

#include <string>
#include <vector>

#include "engine/draw/image.h"
#include "engine/object.h"
#include "overworld/terrain/grid.h"

namespace mire {

class Data;

/// A kind of plant, rock or building. Its pivot stands on the middle cell of its footprint's front row.
struct Prop {
    /// A piece that moves: by degrees a second, by degrees or units to either side, or by a share of its opacity.
    struct Part {
        Image image;
        Vec2 at;
        float spin = 0, sway = 0, bob = 0, pulse = 0;
        bool behind = false;
    };

    std::string name;
    Image image;
    /// The cells that it blocks.
    int columns = 1, rows = 1;
    /// It lies on the ground, behind all that stands.
    bool flat = false;
    /// Degrees to either side, for a plant in the wind.
    float sway = 0;
    std::vector<Vec2> chimneys;
    std::vector<Part> parts;

    /// The prop that `name` holds the name of; fails there if it has no picture.
    static const Prop& named(const Data& name);

    CellBox footprint(Cell at) const { return {at + Cell{-(columns - 1) / 2, 0}, at + Cell{columns / 2, rows - 1}}; }
};

/// Gives `object` the prop's picture and its moving parts, which take no per-frame step.
void makeProp(Object& object, const Prop& prop);

}  // namespace mire
