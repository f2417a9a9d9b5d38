#include "engine/draw/detail/art_pace.h"

#include <cstdint>

#include "engine/scene.h"
#include "engine/system/main_loop.h"
#include "engine/time.h"

namespace mire::ArtPace {
namespace {

/// A few milliseconds of work in software, which leaves the frame's own drawing time to spare in a sixtieth of a
/// second.
constexpr int kPagesPerFrame = 1, kLabelsPerFrame = 3;
/// Frames that are stepped without being drawn: a slow machine catches up by this many at most.
constexpr std::int64_t kUndrawnFrames = FramePacer::kMaxFramesPerPicture;

/// Outside a drawn frame nothing waits.
bool whole = true, owedNow = false, owedLast = false;
int pagesLeft = 0, labelsLeft = 0;
/// The load that the last drawn frame showed, and when that was.
int sceneDrawn = -1;
std::int64_t lastDrawn = -1'000'000;

bool take(int& left) {
    if (whole || left > 0) {
        --left;
        return true;
    }
    owedNow = true;
    return false;
}

}  // namespace

void beginFrame(bool wholeFrame) {
    whole = wholeFrame;
    owedNow = false;
    pagesLeft = kPagesPerFrame;
    labelsLeft = kLabelsPerFrame;
}

bool mayLoadPage() { return take(pagesLeft); }
bool mayMakeLabel() { return take(labelsLeft); }
void owe() { owedNow = true; }
bool wholeFrame() { return whole; }

void endFrame() {
    sceneDrawn = Scenes::loadCount();
    owedLast = owedNow;
    // A picture read back is not one of a series, so it does not show that frames are being drawn.
    if (!whole) lastDrawn = Time::frameCount();
    whole = true;
}

bool owing() {
    const bool drawing = Time::frameCount() - lastDrawn <= kUndrawnFrames;
    return drawing && (owedLast || sceneDrawn != Scenes::loadCount());
}

}  // namespace mire::ArtPace
