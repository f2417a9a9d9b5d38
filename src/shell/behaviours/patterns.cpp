/*
 * Repaints a sprite's texture from a moving window of noise, and refits a line and its dot count
 * to a list of points, both anew in every update.
 */
#include "shell/behaviours/patterns.h"

#include "engine/draw/line.h"
#include "engine/draw/sprite.h"
#include "engine/random.h"

namespace mire {

void PerlinNoise::start() {
    // An empty list would make the range below run from 0 to -1.
    if (colors.empty()) colors.emplace_back();
    selectedColour = Random::integer(0, static_cast<int>(colors.size()) - 1);
    noiseTex_ = Texture(pixWidth, pixHeight);
    object().get<Sprite>().image = noiseTex_;
}

void PerlinNoise::update() {
    const Gradient& gradient = colors[selectedColour];
    pix.clear();
    for (int y = 0; y < pixHeight; ++y) {
        for (int x = 0; x < pixWidth; ++x) {
            // With a scale of 1 and 32 pixels, x = 8 samples 0.25 from the corner. Multiplying by
            // scale first keeps the division from being one of integers.
            pix.push_back(gradient.evaluate(perlinNoise(xOrg + scale * x / pixWidth, yOrg + scale * y / pixHeight)));
        }
    }
    noiseTex_.setPixels(pix);
    xOrg += speed.x * Time::deltaTime();
    yOrg += speed.y * Time::deltaTime();
}

void DottedLine::update() {
    Line& line = object().get<Line>();
    line.points = positions;
    line.tiles = positions.size() < 2 ? 0 : std::trunc(distance(positions[0], positions[1]));
}

}  // namespace mire
