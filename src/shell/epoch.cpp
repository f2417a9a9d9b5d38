/*
 * Cuts the engine's UTC clock down to wrapping 32-bit stamps and measures the distance between
 * two.
 */
#include "shell/epoch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/time.h"

namespace mire::Epoch {

std::int32_t Current() { return static_cast<std::int32_t>(static_cast<std::int64_t>(Time::utcSeconds())); }

std::int32_t SecondsElapsed(std::int32_t t1, std::int32_t t2) {
    // Narrowing undoes a wrap: INT32_MAX and INT32_MIN come out 1 apart, not 4294967295.
    const std::int64_t wrapped = static_cast<std::int32_t>(std::int64_t{t1} - t2);
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::abs(wrapped), INT32_MAX));
}

}  // namespace mire::Epoch
