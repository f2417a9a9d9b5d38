#pragma once

#include <string>
#include <vector>

#include "bake_art/atlas.h"

namespace mire::bake {

/// Packs the drawings and writes the index, `indexPath` (`<pack>.json`), with its pages beside it. The format is
/// in docs/assets.md. Throws `std::runtime_error` if a file cannot be written.
void writePack(const std::vector<Drawing>& drawings, const std::string& indexPath,
               int sharedPageTexels = kSharedPageTexels);

}  // namespace mire::bake
