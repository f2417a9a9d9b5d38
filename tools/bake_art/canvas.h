#pragma once

#include <cairo.h>

#include <memory>

#include "bake_art/drawing.h"

namespace mire::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A view of `image`, which must outlive it.
inline Surface surfaceOf(Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.texels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * static_cast<int>(sizeof(std::uint32_t))),
            cairo_surface_destroy};
}

/// A context that draws into `image`, which must outlive it.
inline Canvas canvasOn(Image& image) { return {cairo_create(surfaceOf(image).get()), cairo_destroy}; }

}  // namespace mire::bake
