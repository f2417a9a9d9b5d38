#pragma once

#include <string>
#include <vector>

#include "bake_art/drawing.h"

namespace mire::bake {

/// Writes a PNG of the drawings side by side, each with its id, its size in world units and a cross on its pivot.
/// Throws `std::runtime_error` if there are none or the file cannot be written.
void writeContactSheet(std::vector<Drawing> drawings, const std::string& pngPath);

}  // namespace mire::bake
