#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math.h"

namespace mire {

/// A stream of random numbers that is the same on every machine for one seed. Use one of your own to lay out scenery
/// that should look alike at every visit.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to 1.
    float value();
    float range(float low, float high) { return low + (high - low) * value(); }
    /// From `low` to `high`, both included.
    int integer(int low, int high);
    bool chance(float probability) { return value() < probability; }
    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List&& list) {
        return std::begin(list)[integer(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The game's own stream, seeded by the engine.
namespace Random {

RandomStream& stream();
inline void seed(std::uint64_t seed) { stream() = RandomStream(seed); }

inline float value() { return stream().value(); }
inline float range(float low, float high) { return stream().range(low, high); }
/// From `low` to `high`, both included.
inline int integer(int low, int high) { return stream().integer(low, high); }
inline bool chance(float probability) { return stream().chance(probability); }
template <class List>
decltype(auto) pick(List&& list) {
    return stream().pick(list);
}
Vec2 insideUnitCircle();
/// From 0 up to 1, the same for the same two numbers whatever else has been drawn: for scenery that must look the
/// same at every visit, such as the `draw`th prop of the `slot`th piece of ground.
float hashed(int slot, int draw);

}  // namespace Random
}  // namespace mire
