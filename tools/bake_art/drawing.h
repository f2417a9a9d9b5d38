#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mire::bake {

constexpr double kPxPerUnit = 100;

/// Premultiplied pixels, 0xAARRGGBB, rows from the top down.
struct Image {
    Image() = default;
    Image(int w, int h) : width(w), height(h), texels(static_cast<std::size_t>(w) * h) {}

    std::uint32_t& at(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

/// A rectangle in drawing px about the pivot, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The borders of a sliced sprite, in drawing px.
struct Slice {
    double left = 0, top = 0, right = 0, bottom = 0;
};

/// One rendered sprite.
struct Drawing {
    std::string id;
    Image image;
    Box box;  ///< What `image` covers.
    std::optional<Slice> slice;
    bool hardEdged = false;  ///< Tiles and sliced sprites: the picture goes on past the edge instead of fading out.
};

}  // namespace mire::bake
