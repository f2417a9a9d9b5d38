#include "engine/random.h"

namespace mire {

// SplitMix64: any seed, even 0, gives a good stream.
std::uint64_t RandomStream::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomStream::value() { return static_cast<float>(next() >> 40) * 0x1p-24f; }

int RandomStream::integer(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

RandomStream& Random::stream() {
    static RandomStream game(0);
    return game;
}

Vec2 Random::insideUnitCircle() {
    const float radius = std::sqrt(value());
    return Vec2::fromAngle(range(0, 360)) * radius;
}

float Random::hashed(int slot, int draw) {
    // Two odd multipliers spread the pair, and xor-shift rounds mix every bit into the top 24.
    auto h = static_cast<std::uint32_t>(slot) * 0x9e3779b1u + static_cast<std::uint32_t>(draw) * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace mire
