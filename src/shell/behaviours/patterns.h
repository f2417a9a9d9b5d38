#pragma once

// Behaviours that paint a pattern with their object's renderer.
#include <vector>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/draw/texture.h"

namespace mire {

struct NoiseOptions {
    /// Every pixel is worked out in every frame, so keep the texture small and stretch the sprite.
    int pixWidth = 32, pixHeight = 32;
    /// The window into the noise: its corner, how far that moves in a second, and its side.
    float xOrg = 0, yOrg = 0;
    Vec2 speed;
    float scale = 1;
    /// One of them is chosen at the start.
    std::vector<Gradient> colors;
};

/// Shows drifting clouds of noise on its object's sprite.
///
///     mist.with<Sprite>(Image{}, Vec2{24, 10}).with<PerlinNoise>(NoiseOptions{.speed = {0.2f, 0}, .colors = {haze}});
class PerlinNoise : public Behaviour, public NoiseOptions {
public:
    using Options = NoiseOptions;

    int selectedColour = 0;
    /// Row by row from the bottom.
    std::vector<Color> pix;

    explicit PerlinNoise(Options options) : Options(std::move(options)) {}

    void start() override;
    void update() override;

private:
    Texture noiseTex_;
};

/// Lays its object's `Line` through `positions`, with one dot of its image for each whole unit of the first stretch.
class DottedLine : public Behaviour {
public:
    std::vector<Vec2> positions;

    explicit DottedLine(std::vector<Vec2> points) : positions(std::move(points)) {}

    void update() override;
};

}  // namespace mire
