#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/image.h"

namespace mire {

/// An image whose pixels come from code, with its pivot in the middle. Copies share the pixels, which last as long as
/// any `Texture` or `Image` refers to them.
class Texture : public Image {
public:
    /// An empty one, to be assigned to.
    Texture() = default;
    /// Transparent at first. Throws unless both sides are 1 to 4096.
    Texture(int width, int height, float pixelsPerUnit = 100);

    int width() const;
    int height() const;

    /// Width x height colours, row by row from the bottom.
    void setPixels(std::span<const Color> pixels);
    /// Width x height x 4 bytes of premultiplied RGBA, row by row from the top.
    void setBytes(std::vector<std::uint8_t> rgba);
    /// A PNG file among the baked assets, such as "screens/FarmPower.png". Empty, and logged as an error, if it cannot
    /// be read.
    static Texture load(std::string_view file, float pixelsPerUnit = 100);
    /// The same from the bytes of a PNG, such as a download. Empty, and logged, if they are not one.
    static Texture decode(std::string_view png, float pixelsPerUnit = 100);

    /// Takes the picture that `source` has when the next frame is drawn, stretched to fit.
    void copyFrom(const Texture& source);
};

}  // namespace mire
