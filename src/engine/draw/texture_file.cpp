/*
 * Turns PNGs, from an asset file or from memory, into textures. Both ways have stb expand the
 * picture to four channels and then share one conversion, which premultiplies the colours. An
 * empty result from it is what they log.
 */
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <memory>

#include "engine/data.h"
#include "engine/draw/texture.h"
#include "engine/log.h"

namespace mire {

namespace {

constexpr int kChannels = 4;

/// Premultiplies what stb gives, which is straight RGBA from the top.
Texture fromPixels(stbi_uc* decoded, int width, int height, float pixelsPerUnit) {
    // Takes ownership before any check, so the pixels are freed on every way out. A failed
    // decoding arrives here as null.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(decoded, stbi_image_free);
    // The texture's constructor throws above this size, so a larger picture becomes an empty
    // texture here instead.
    if (!pixels || width > 4096 || height > 4096) return {};
    std::vector<std::uint8_t> rgba(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kChannels);
    for (std::size_t at = 0; at < rgba.size(); at += kChannels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            rgba[at + channel] = static_cast<std::uint8_t>((rgba[at + channel] * rgba[at + 3] + 127) / 255);
        }
    }
    Texture texture(width, height, pixelsPerUnit);
    texture.setBytes(std::move(rgba));
    return texture;
}

}  // namespace

Texture Texture::load(std::string_view file, float pixelsPerUnit) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(Assets::path(file).c_str(), &width, &height, &channels, kChannels);
    Texture texture = fromPixels(pixels, width, height, pixelsPerUnit);
    if (!texture) Log::error("The picture {} cannot be read", file);
    return texture;
}

Texture Texture::decode(std::string_view png, float pixelsPerUnit) {
    int width = 0, height = 0, channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(png.size()), &width, &height, &channels, kChannels);
    Texture texture = fromPixels(pixels, width, height, pixelsPerUnit);
    if (!texture) Log::info("A downloaded picture is no PNG");
    return texture;
}

}  // namespace mire
