#pragma once

#include <optional>
#include <string_view>

#include "engine/math.h"

namespace mire {

/// Reads "rrggbb" or "rrggbbaa".
std::optional<Color> parseHexColor(std::string_view digits);

}  // namespace mire
