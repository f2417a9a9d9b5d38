/*
 * Repeats a spawn at a changing frequency; the ramp form only wraps its ramp for the general loop.
 */
#include "minigames/common/spawning.h"

namespace mire {

Routine spawnAtRate(Ramp perSecond, std::function<void()> spawn) {
    return spawnAtRate([perSecond] { return perSecond.now(); }, std::move(spawn));
}

Routine spawnAtRate(std::function<float()> perSecond, std::function<void()> spawn) {
    while (true) {
        spawn();
        // At 0.5 a second this waits 2 seconds.
        co_await seconds(1 / perSecond());
    }
}

}  // namespace mire
