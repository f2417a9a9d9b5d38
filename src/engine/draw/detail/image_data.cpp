/*
 * Produces a page's texels on demand, from memory, from a compressed asset or by cutting a
 * rectangle out of another page, and builds images that fill a page.
 */
#include "engine/draw/detail/image_data.h"

#include <zstd.h>

#include <stdexcept>

#include "engine/data.h"

namespace mire {

std::vector<std::uint8_t> Page::read() const {
    const std::size_t rowBytes = std::size_t{kBytesPerTexel} * width;
    std::vector<std::uint8_t> bytes = texels;
    // Missing texels become zeros, so a page with no source at all comes out transparent.
    bytes.resize(rowBytes * height);
    if (whole) {
        const std::vector<std::uint8_t> all = whole->read();
        for (int row = 0; row < height; ++row) {
            std::copy_n(&all[((cut.y + row) * whole->width + cut.x) * kBytesPerTexel], rowBytes,
                        &bytes[row * rowBytes]);
        }
    } else if (!file.empty()) {
        const std::string frame = Assets::read(file);
        // An error code from zstd is a huge size, so this one comparison catches damage and a
        // short frame alike.
        if (ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()) != bytes.size()) {
            throw std::runtime_error(file + " is damaged");
        }
    }
    return bytes;
}

std::shared_ptr<ImageData> ImageData::filling(std::shared_ptr<Page> page, Vec2 size) {
    const TexelRect all{0, 0, page->width, page->height};
    return std::make_shared<ImageData>(
        ImageData{.page = std::move(page), .rect = all, .bounds = Rect::around({}, size)});
}

const ImageData& ImageData::alone() const {
    if (!page->isBaked()) return *this;
    if (!aloneCache) {
        const auto own = std::make_shared<Page>(rect.width, rect.height);
        // Through `whole` the new page counts as baked and keeps the sprite's page alive; its
        // texels are cut out at each read, not stored.
        own->whole = page;
        own->cut = rect;
        aloneCache = filling(own, bounds.size());
        aloneCache->opaque = opaque;
    }
    return *aloneCache;
}

}  // namespace mire
