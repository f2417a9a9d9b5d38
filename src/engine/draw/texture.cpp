/*
 * Keeps a texture's pixels in a page that its copies share. New pixels replace the page's texels
 * at once and mark it changed, while a copy from another texture is only queued as a pair of pages
 * until the queue is taken. Either one first drops the copies queued to the same page, so the
 * latest call wins.
 */
#include "engine/draw/texture.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/draw/detail/image_data.h"
#include "engine/draw/detail/packed_color.h"

namespace mire {
namespace {

constexpr int kMaxSide = 4096;

std::vector<PageCopy> pageCopies;

// Pairs whose target page no longer exists go as well. Copies that read from this page stay.
void dropCopiesTo(const std::shared_ptr<Page>& page) {
    std::erase_if(pageCopies,
                  [&](const PageCopy& copy) { return copy.target.expired() || copy.target.lock() == page; });
}

void requireSize(const Texture& texture, std::size_t bytes) {
    // An empty texture is refused even with zero bytes, because the callers go on to use its page.
    if (texture && bytes == std::size_t{kBytesPerTexel} * texture.width() * texture.height()) return;
    throw std::invalid_argument(fmt::format("{} pixels do not fill a texture of {}x{}", bytes / kBytesPerTexel,
                                            texture.width(), texture.height()));
}

}  // namespace

std::vector<PageCopy> takePageCopies() { return std::exchange(pageCopies, {}); }

Texture::Texture(int width, int height, float pixelsPerUnit) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
    }
    auto page = std::make_shared<Page>(width, height);
    // The size in units follows from the pixels: 200x100 at 100 pixels per unit is 2x1.
    data_ = ImageData::filling(std::move(page), Vec2(width, height) / pixelsPerUnit);
}

int Texture::width() const { return data_ ? data_->rect.width : 0; }
int Texture::height() const { return data_ ? data_->rect.height : 0; }

void Texture::setPixels(std::span<const Color> pixels) {
    requireSize(*this, pixels.size() * kBytesPerTexel);
    std::vector<std::uint8_t> rgba(pixels.size() * kBytesPerTexel);
    auto next = rgba.begin();
    // The colours start with the bottom row and the page with the top one, so the last row is
    // written first.
    for (int row = height() - 1; row >= 0; --row) {
        for (const Color pixel : pixels.subspan(row * width(), width())) {
            next = std::ranges::copy(premultiplied(pixel), next).out;
        }
    }
    setBytes(std::move(rgba));
}

void Texture::setBytes(std::vector<std::uint8_t> rgba) {
    requireSize(*this, rgba.size());
    dropCopiesTo(data_->page);
    data_->page->texels = std::move(rgba);
    data_->page->changed = true;
}

void Texture::copyFrom(const Texture& source) {
    if (!*this || !source) throw std::invalid_argument("an empty texture cannot be copied, or copied to");
    if (source == *this) return;
    dropCopiesTo(data_->page);
    pageCopies.push_back({source.data_->page, data_->page});
}

}  // namespace mire
