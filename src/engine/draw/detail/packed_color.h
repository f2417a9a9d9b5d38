#pragma once

#include <array>
#include <cstdint>

#include "engine/math.h"

namespace mire {

/// Premultiplied RGBA, as vertices and texels hold it.
using PackedColor = std::array<std::uint8_t, 4>;

/// Channels are clamped to 0 to 1, and NaN counts as 0.
inline PackedColor premultiplied(Color color) {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    const float alpha = unit(color.a) * 255;
    const auto byte = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace mire
