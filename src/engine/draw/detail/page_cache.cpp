#include "engine/draw/detail/page_cache.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace mire {
namespace {

/// As many as the gutters between baked sprites allow.
constexpr int kMipLevels = 2;
constexpr double kGraceSeconds = 2;

/// Averages each square of four texels, in place. A software driver's own way costs a shader and a second copy.
void halve(std::vector<std::uint8_t>& texels, int& width, int& height) {
    const std::size_t rowBytes = std::size_t{kBytesPerTexel} * width;
    const std::size_t right = width > 1 ? kBytesPerTexel : 0, below = height > 1 ? rowBytes : 0;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    std::uint8_t* out = texels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = texels.data() + 2 * y * rowBytes;
        for (int x = 0; x < width; ++x, in += kBytesPerTexel) {
            for (int channel = 0; channel < kBytesPerTexel; ++channel, ++in) {
                *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
            }
        }
    }
}

/// Fills the bound texture. A page that cannot be read is left transparent.
void upload(const Page& page) {
    int width = page.width, height = page.height;
    std::vector<std::uint8_t> loaded;
    try {
        if (page.texels.empty()) loaded = page.read();
    } catch (const std::exception& failure) {
        Log::error("Art cannot be loaded: {}", failure.what());
        loaded.resize(std::size_t{kBytesPerTexel} * width * height);
    }
    const int lastLevel = page.isBaked() ? kMipLevels : 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    for (int level = 0; level <= lastLevel; ++level) {
        if (level > 0) halve(loaded, width, height);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     page.texels.empty() ? loaded.data() : page.texels.data());
    }
}

GLuint makeSampler(Sampling sampling) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler;
}

}  // namespace

PageCache::PageCache() {
    for (const bool repeat : {false, true}) {
        for (const bool mipmapped : {false, true}) samplers_[repeat][mipmapped] = makeSampler({repeat, mipmapped});
    }
}

PageCache::~PageCache() {
    for (const auto& pair : samplers_) glDeleteSamplers(std::size(pair), pair);
    for (const auto& [page, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint PageCache::bind(Page& page, Sampling sampling) {
    const auto [place, isNew] = entries_.try_emplace(page.weak_from_this());
    Entry& entry = place->second;
    if (isNew) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (std::exchange(page.changed, false) || isNew) upload(page);
    glBindSampler(0, samplers_[sampling.repeat][sampling.mipmapped]);
    entry.lastScene = scene_;
    return entry.texture;
}

void PageCache::sweep() {
    if (std::exchange(loadCount_, Scenes::loadCount()) != Scenes::loadCount()) {
        ++scene_;
        sceneStart_ = Time::unscaledTime();
        lastSceneLetGo_ = false;
    }
    const int oldestKept = Time::unscaledTime() - sceneStart_ < kGraceSeconds ? scene_ - 1 : scene_;
    std::erase_if(entries_, [&](const auto& item) {
        const std::shared_ptr<Page> page = item.first.lock();
        if (page && (!page->isBaked() || item.second.lastScene >= oldestKept)) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

void PageCache::keep(const Page& page) {
    if (const auto found = entries_.find(page.weak_from_this()); found != entries_.end())
        found->second.lastScene = scene_;
}

void PageCache::letGoOfTheLastScene() {
    if (std::exchange(lastSceneLetGo_, true)) return;
    std::erase_if(entries_, [&](const auto& item) {
        const std::shared_ptr<Page> page = item.first.lock();
        if (page && (!page->isBaked() || item.second.lastScene >= scene_)) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

std::size_t PageCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [weak, entry] : entries_) {
        if (const auto page = weak.lock()) total += std::size_t{kBytesPerTexel} * page->width * page->height;
    }
    return total;
}

}  // namespace mire
