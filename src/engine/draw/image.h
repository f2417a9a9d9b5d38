#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace mire {

struct ImageData;

/// A picture: a baked sprite, by its name ("ui/coin"), or a `Texture`. It is a cheap value and needs no graphics card.
/// An empty one draws nothing. A name that was never baked is logged as an error and draws a placeholder.
class Image {
public:
    Image() = default;
    /// An empty name makes an empty image.
    Image(std::string_view name);
    Image(const std::string& name) : Image(std::string_view(name)) {}
    Image(const char* name) : Image(std::string_view(name)) {}

    static bool exists(std::string_view name);

    /// Empty for an empty image and for a texture.
    const std::string& name() const;
    /// In world units about the pivot.
    Rect bounds() const;
    Vec2 size() const { return bounds().size(); }

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Image&, const Image&) = default;

    /// For the engine's own use.
    const ImageData* data() const { return data_.get(); }

protected:
    std::shared_ptr<ImageData> data_;
};

}  // namespace mire
