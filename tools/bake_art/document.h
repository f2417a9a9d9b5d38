#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake_art/drawing.h"

namespace mire::bake {

/// What a source file says about one of its sprites.
struct SpriteEntry {
    std::string id;
    double density = 1;
    std::optional<Box> box;
    std::optional<Slice> slice;
};

/// One sprite shown through a transform, as a layer that can be rendered alone.
struct Layer {
    std::string spriteId;
    std::string transform;
};

/// A checked source file. Its content is moved out of sight, so that nothing is drawn but the layers asked for.
class Document {
public:
    /// Throws `std::runtime_error` when the source is at fault.
    Document(const std::string& svg, const std::string& css);

    const std::vector<SpriteEntry>& sprites() const { return sprites_; }

    /// The document's text with `layers` added; `layerReference(i)` selects each.
    std::string withLayers(const std::vector<Layer>& layers);
    static std::string layerReference(std::size_t index);

private:
    pugi::xml_document xml_;
    std::vector<SpriteEntry> sprites_;
};

}  // namespace mire::bake
