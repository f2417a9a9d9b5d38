#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <memory>

#include "engine/data.h"
#include "engine/draw/texture.h"
#include "engine/log.h"

namespace mire {

Texture Texture::load(std::string_view file, float pixelsPerUnit) {
    constexpr int kChannels = 4;
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(Assets::path(file).c_str(), &width, &height, &channels, kChannels), stbi_image_free);
    if (!pixels || width > 4096 || height > 4096) {
        Log::error("The picture {} cannot be read", file);
        return {};
    }
    std::vector<std::uint8_t> rgba(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kChannels);
    for (std::size_t at = 0; at < rgba.size(); at += kChannels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            rgba[at + channel] = static_cast<std::uint8_t>((rgba[at + channel] * rgba[at + 3] + 127) / 255);
        }
    }
    Texture texture(width, height, pixelsPerUnit);
    texture.setBytes(std::move(rgba));
    return texture;
}

}  // namespace mire
