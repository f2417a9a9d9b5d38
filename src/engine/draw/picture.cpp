/*
 * Encodes a picture as a PNG through stb and streams it to a file, throwing if the encoding or the
 * writing fails.
 */
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>

#include "engine/draw/graphics.h"

namespace mire {

void Picture::writePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, width, height, kChannels, rgb.data(), width * kChannels);
    // Closing flushes what is still buffered, so a late write error shows in the test below.
    file.close();
    if (!encoded || !file) throw std::runtime_error(path + " cannot be written");
}

}  // namespace mire
