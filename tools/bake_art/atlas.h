#pragma once

#include <vector>

#include "bake_art/drawing.h"

namespace mire::bake {

constexpr int kMaxPageTexels = 4096;
/// Kept round every sprite, and the grid that sprites sit on: one texel of the second mip level.
constexpr int kGutterTexels = 4;
constexpr int kMaxSpriteTexels = kMaxPageTexels - 2 * kGutterTexels;
/// The side of a page that many sprites share: small enough to be loaded within a frame, and for a scene to hold
/// little that it does not show.
constexpr int kSharedPageTexels = 1024;

struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Placement {
    int page = 0;
    TexelRect rect;
};

struct Atlas {
    std::vector<Image> pages;
    std::vector<Placement> placements;  ///< One for each drawing, in order.
};

/// Lays the drawings out on as few and as small pages as it can, none shared by sprites longer than
/// `sharedPageTexels`. The same drawings give the same atlas.
Atlas packAtlas(const std::vector<Drawing>& drawings, int sharedPageTexels = kSharedPageTexels);

}  // namespace mire::bake
