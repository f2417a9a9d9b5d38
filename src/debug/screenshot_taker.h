#pragma once

#include "engine/behaviour.h"

namespace mire {

/// Writes a picture of the view for a store's page when K is pressed, and hides the mini-games' coin counters.
/// The first one lasts for the rest of the run; any later one removes itself.
class ScreenshotTaker : public Behaviour {
public:
    static inline bool exists = false;
    /// The number of the last shot of this run.
    static inline int id = 0;

    bool takeHiResShot = false;

    void TakeHiResShot() { takeHiResShot = true; }
    /// Takes the next number, and returns the path for it under the data folder.
    static std::string ScreenShotName(int width, int height);

    void awake() override;
    void lateUpdate() override;
};

}  // namespace mire
