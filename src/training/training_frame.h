#pragma once

// All that a mini-game needs of its frame. See docs/minigames.md.
#include <vector>

#include "core/levels.h"
#include "training/coin_gui.h"
#include "training/game_ender.h"
#include "training/mini_game.h"

namespace mire {

class Scene;

/// A part of the view that takes touches, shown to the player as the run begins.
struct TouchBand {
    /// Fractions of the view's width.
    float start, end;
    /// Where its arrow points, counter-clockwise from the right.
    float arrowDegrees;
};

struct TrainingFrameOptions {
    /// Above 0, the scene trains by time.
    float xpPerSecond = 0;
    std::vector<TouchBand> touchBands;
};

/// Gives a scene the intro card, the XP bar, the coin counter, the buttons "pause" and "leave", and the end boxes. They
/// follow the camera however it moves, zooms or turns, and take the top 1.8 of the HUD but for its middle 3.5.
///
/// Call it first: a press on the frame or on a pop-up is then hidden from `Input` before the game's behaviours look.
///
///     addTrainingFrame(scene, {.xpPerSecond = 10, .touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
void addTrainingFrame(Scene& scene, const TrainingFrameOptions& options = {});

}  // namespace mire
