#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace mire {

inline constexpr int kBytesPerTexel = 4;

/// Whole texels, from the top left.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// How a page is read.
struct Sampling {
    bool repeat = false;
    /// From the nearest mip level; blending two costs two thirds more in software, for no gain on flat art.
    bool mipmapped = false;

    friend bool operator==(Sampling, Sampling) = default;
};

/// What becomes one texture on the graphics card: premultiplied RGBA, row by row from the top.
struct Page : std::enable_shared_from_this<Page> {
    int width, height;

    /// A baked page is read from this asset whenever the card needs it. Others keep their `texels` here; none means
    /// transparent.
    std::string file;
    std::vector<std::uint8_t> texels;
    /// The card's copy is out of date.
    bool changed = false;

    /// A page that repeats one sprite is cut out of the sprite's own.
    std::shared_ptr<Page> whole;
    TexelRect cut;

    Page(int columns, int rows, std::string asset = {}) : width(columns), height(rows), file(std::move(asset)) {}

    bool isBaked() const { return whole ? whole->isBaked() : !file.empty(); }
    /// Throws if the file cannot be read.
    std::vector<std::uint8_t> read() const;
};

struct ImageData {
    std::string name;
    std::shared_ptr<Page> page;
    TexelRect rect;
    /// Local units about the pivot.
    Rect bounds;
    /// The widths of the left and bottom borders, and of the right and top ones, in local units.
    Vec2 lowBorder, highBorder;
    bool opaque = false;

    /// An image that fills `page`, with its pivot in the middle.
    static std::shared_ptr<ImageData> filling(std::shared_ptr<Page> page, Vec2 size);

    /// From the image's own coordinates (see `Vertex`) to the page's.
    Vec2 onPage(Vec2 uv) const {
        return {(rect.x + uv.x * rect.width) / page->width, (rect.y + (1 - uv.y) * rect.height) / page->height};
    }
    /// The same picture alone on a page, where the card can repeat it.
    const ImageData& alone() const;

    mutable std::shared_ptr<ImageData> aloneCache;
};

/// A `Texture::copyFrom` that waits for the next drawn frame.
struct PageCopy {
    std::shared_ptr<Page> source;
    std::weak_ptr<Page> target;
};
std::vector<PageCopy> takePageCopies();

}  // namespace mire
