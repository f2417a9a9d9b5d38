#pragma once

#include <string>
#include <vector>

#include "bake_art/drawing.h"

namespace mire::bake {

/// An SVG document whose top-level groups are sprites (see docs/assets.md).
struct Source {
    std::string name;  ///< The file's path, for messages.
    std::string svg;
};

/// Renders the sprites of a pack whose ids begin with `idPrefix`, in source order, with the style sheet `css`, at
/// their own density times `densityScale`. Throws `std::runtime_error`, naming the file, for bad XML, a repeated
/// id, a reference to nothing, a bad `data-` attribute or a sprite that draws nothing.
std::vector<Drawing> rasterise(const std::vector<Source>& sources, const std::string& css,
                               const std::string& idPrefix = {}, double densityScale = 1);

}  // namespace mire::bake
