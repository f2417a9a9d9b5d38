#pragma once

#include <span>
#include <vector>

#include "engine/draw/image.h"

namespace mire::bench {

/// The yardstick: tinted squares of one image in a single draw call, with nothing of the engine in between.
/// What it makes on the graphics card lasts as long as the context.
class BareQuads {
public:
    BareQuads(const Image& image, int count);

    /// Clears the window and draws a square about each centre. All is in clip space.
    void draw(std::span<const Vec2> centres, Vec2 halfSize);

private:
    struct Corner {
        Vec2 position, uv;
        std::uint32_t color;
    };

    Rect uv_;
    std::vector<Corner> corners_;
    unsigned program_ = 0, texture_ = 0, array_ = 0, buffer_ = 0;
};

}  // namespace mire::bench
